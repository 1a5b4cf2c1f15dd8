/*
 * Runs SaveTransfer against real SQLite save files in a temporary folder: export to JSON, the
 * check of a JSON text, and import with a backup of the replaced save. A small component with
 * three registered keys stands in for the game's state, and one shared registry serves both
 * SaveData and SaveTransfer. Tests write a save, close it, run the transfer, then look at the exit
 * code, the two text streams and the files left in the folder. Closing matters, because a save
 * that is still open is refused.
 */
#include "app/SaveTransfer.h"

#include "engine/Component.h"
#include "engine/HeadlessWorld.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "numbers/Timestamp.h"
#include "persistence/MemorySaveBackup.h"
#include "persistence/SaveData.h"
#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tankyard {
namespace {

// A test-only owner of saved state, as a screen would be: its keys are registered here, from the
// test, through the registry alone.
class Odometer final : public engine::Component {
public:
    int trips = 0;
    bool headlightsOn = false;
    // Empty until a trip has a time. While it is empty the build function of LAST_TRIP returns
    // nullopt, and the key stays out of the save.
    std::optional<Timestamp> lastTrip;
};

SaveKeyRegistry OdometerKeys() {
    SaveKeyRegistry keys;
    keys.Add(OwnedSaveKey<Odometer, int>{
            .name = "ODOMETER",
            .load = {1},
            .write = 1,
            .read = SaveText::ParseCount,
            .apply = [](Odometer& odometer, int trips) { odometer.trips = trips; },
            .build = [](const Odometer& odometer) { return SaveText::IntText(odometer.trips); },
    });
    keys.Add(OwnedSaveKey<Odometer, bool>{
            .name = "HEADLIGHTS",
            .load = {2},
            .write = 2,
            .read = SaveText::ParseBool,
            .apply = [](Odometer& odometer, bool on) { odometer.headlightsOn = on; },
            .build =
                    [](const Odometer& odometer) {
                        return std::string(SaveText::BoolText(odometer.headlightsOn));
                    },
    });
    // Written::WhenSet makes this key optional: an import without LAST_TRIP passes the check,
    // while one without ODOMETER is reported as lacking a key.
    keys.Add(OwnedSaveKey<Odometer, Timestamp>{
            .name = "LAST_TRIP",
            .load = {3},
            .write = 3,
            .written = Written::WhenSet,
            .read = SaveText::ParseTime,
            .apply = [](Odometer& odometer, Timestamp time) { odometer.lastTrip = time; },
            .build = [](const Odometer& odometer) -> std::optional<std::string> {
                if (!odometer.lastTrip) {
                    return std::nullopt;
                }
                return SaveText::IntText(odometer.lastTrip->Ticks());
            },
    });
    return keys;
}

// Built on first use and kept until the program ends, so a reference to it stays valid for the
// fixture's members and for the components of a scene.
const SaveKeyRegistry& Keys() {
    static const SaveKeyRegistry keys = OdometerKeys();
    return keys;
}

// Binary mode keeps the bytes as they are on disk, which the before-and-after comparisons rely on.
// A file that cannot be opened gives an empty text, not an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A backup's lock file also has ".backup-" in its name, so it is left out to count one backup
// once. The directory order is unspecified; callers index the result only after asserting that it
// has one entry.
std::vector<std::filesystem::path> Backups(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".backup-") != std::string::npos && !name.ends_with(".lock")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SaveTransferTest : public testing::Test {
protected:
    // The store is local so that it is closed on return. A test that wants the save to be in use
    // opens its own store afterwards.
    void WriteSave(const SaveTransfer::Values& values) {
        engine::SqlitePreferenceStore store(savePath);
        SaveTransfer::Replace(store, values);
    }

    // Each call overwrites the same import.json, so an earlier import has to be run before the
    // next one is written.
    std::filesystem::path WriteImport(const std::string& text) {
        const auto path = folder.Path() / "import.json";
        std::ofstream(path) << text;
        return path;
    }

    // One run of a game whose only saved state is the odometer's: a world with the odometer and
    // SaveData on the save file, which is read when the scene loads and written every frame.
    // play runs after the load, and the frame after it saves.
    void Play(const std::function<void(Odometer&)>& play) {
        // The store and the backup are declared before the world, so they are destroyed after it:
        // the SaveData in the scene was given both. On return the store is closed, and the next
        // Play or transfer can open the file.
        engine::SqlitePreferenceStore store(savePath);
        MemorySaveBackup backup;
        engine::HeadlessWorld headless;
        headless.RegisterScene("GARAGE", [&store, &backup](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("Garage");
            object.AddComponent<Odometer>();
            object.AddComponent<SaveData>(store, backup, Keys());
        });
        headless.LoadScene("GARAGE");
        play(*headless.FindObjectOfType<Odometer>());
        headless.Step();
    }

    SaveTransfer transfer{Keys()};
    TemporaryFolder folder;
    // Needs folder to be initialised first, so it has to stay declared below it.
    std::filesystem::path savePath = folder.Path() / "prefs.sqlite3";
    // Both streams gather the text of each run within a test. After a refused run, errors still
    // holds the refusal when a later run succeeds.
    std::ostringstream out;
    std::ostringstream errors;
};

// The two runs share nothing but the save file, so the 12 seen in the second run must have been
// written by the first and read back.
TEST_F(SaveTransferTest, KeyOfANewOwnerIsSavedLoadedExportedAndCheckedOnImport) {
    Play([](Odometer& odometer) { odometer.trips = 12; });
    Play([](Odometer& odometer) {
        EXPECT_EQ(odometer.trips, 12) << "loaded on the restart";
        EXPECT_FALSE(odometer.lastTrip.has_value());
    });

    ASSERT_EQ(transfer.RunExport(savePath, out, errors), 0) << errors.str();
    // Keys come out in name order, not in the order of registration. LAST_TRIP is absent because
    // no trip time was set.
    EXPECT_EQ(out.str(), "{\n  \"HEADLIGHTS\": \"False\",\n  \"ODOMETER\": \"12\"\n}\n");

    const auto refused = WriteImport(R"({"ODOMETER": "-3", "HEADLIGHTS": "True"})");
    EXPECT_EQ(transfer.RunImport(savePath, refused, out, errors), 1);
    EXPECT_NE(errors.str().find("\"ODOMETER\": -3 is out of range: a count is never negative."),
              std::string::npos)
            << errors.str();

    const auto accepted = WriteImport(R"({"ODOMETER": "40", "HEADLIGHTS": "True"})");
    ASSERT_EQ(transfer.RunImport(savePath, accepted, out, errors), 0) << errors.str();
    Play([](Odometer& odometer) {
        EXPECT_EQ(odometer.trips, 40);
        EXPECT_TRUE(odometer.headlightsOn);
    });
}

// Export drops a key that is not registered without a complaint, whereas the check of an import
// reports such a key as a problem. The exported text therefore passes the check with the leftover
// gone.
TEST_F(SaveTransferTest, ExportHoldsEverySavedKeyPresentAndReadsBack) {
    const std::string exported = transfer.Export(
            {{"ODOMETER", "8000"}, {"HEADLIGHTS", "False"}, {"LEFTOVER_OF_A_TEST", "x"}});
    EXPECT_EQ(exported, "{\n  \"HEADLIGHTS\": \"False\",\n  \"ODOMETER\": \"8000\"\n}\n");

    const auto check = transfer.Check(exported);
    EXPECT_TRUE(check.problems.empty());
    EXPECT_EQ(check.values, (SaveTransfer::Values{{"HEADLIGHTS", "False"}, {"ODOMETER", "8000"}}));
}

// One text for the check and the full list of problems expected from it, in order; an empty list
// means the text is accepted.
struct CheckCase {
    std::string name;
    std::string text;
    std::vector<std::string> problems;

    // GoogleTest finds this by argument lookup and shows the row's name in place of its raw bytes.
    friend void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }
};

class SaveTransferCheck : public testing::TestWithParam<CheckCase> {};

// The whole list is compared, so an extra, missing or reordered problem fails the case.
TEST_P(SaveTransferCheck, ReportsEveryProblem) {
    const auto check = SaveTransfer(Keys()).Check(GetParam().text);
    EXPECT_EQ(check.problems, GetParam().problems);
}

// SeveralAtOnce fixes the order of the messages: wrong types and unknown keys first, by key name,
// then the missing keys, then the values that do not read. That is why LAST_TRIP comes last
// although it stands first in the text. HEADLIGHTS with null counts as present, so it is reported
// for its type and not also as lacking. A long key is quoted by its first 40 characters and its
// length, here 5000, and a line break in a key is shown as an escape so that a problem stays on
// one line.
INSTANTIATE_TEST_SUITE_P(
        Texts, SaveTransferCheck,
        testing::Values(CheckCase{"Valid", R"({"ODOMETER": "12", "HEADLIGHTS": "True"})", {}},
                        CheckCase{"KeyWrittenOnlyOnceSet",
                                  R"({"ODOMETER": "12", "HEADLIGHTS": "True", "LAST_TRIP": "5"})",
                                  {}},
                        CheckCase{"NotJson", "ODOMETER=12", {"not valid JSON"}},
                        CheckCase{"NotAnObject",
                                  R"(["ODOMETER", "12"])",
                                  {"expected one JSON object whose values are texts"}},
                        CheckCase{"UnknownKey",
                                  R"({"ODOMETER": "12", "HEADLIGHTS": "True", "CHEAT": "1"})",
                                  {"\"CHEAT\" is not a key the game writes"}},
                        CheckCase{"LongUnknownKeyIsQuotedByItsStart",
                                  R"({"ODOMETER": "12", "HEADLIGHTS": "True", ")" +
                                          std::string(5000, 'K') + R"(": "1"})",
                                  {"\"" + std::string(40, 'K') +
                                   "… (5000 characters)\" is not a key the game writes"}},
                        CheckCase{"UnknownKeyCannotBreakTheLine",
                                  R"({"ODOMETER": "12", "HEADLIGHTS": "True", "A\nB": "1"})",
                                  {R"("A\nB" is not a key the game writes)"}},
                        CheckCase{"NumberInsteadOfText",
                                  R"({"ODOMETER": 12, "HEADLIGHTS": "True"})",
                                  {"\"ODOMETER\": the value must be a JSON string"}},
                        CheckCase{"PartOfASave",
                                  R"({"HEADLIGHTS": "True"})",
                                  {"lacks keys the game writes, so their values would be reset: "
                                   "ODOMETER"}},
                        CheckCase{"ValueDoesNotRead",
                                  R"({"ODOMETER": "12", "HEADLIGHTS": "on"})",
                                  {"\"HEADLIGHTS\": Could not parse on into True or False."}},
                        CheckCase{"ValueOutOfRange",
                                  R"({"ODOMETER": "-3", "HEADLIGHTS": "True"})",
                                  {"\"ODOMETER\": -3 is out of range: a count is never negative."}},
                        CheckCase{"SeveralAtOnce",
                                  R"({"LAST_TRIP": "-1", "X": "", "HEADLIGHTS": null})",
                                  {"\"HEADLIGHTS\": the value must be a JSON string",
                                   "\"X\" is not a key the game writes",
                                   "lacks keys the game writes, so their values would be reset: "
                                   "ODOMETER",
                                   "\"LAST_TRIP\": Timestamp ticks out of range."}}),
        [](const auto& info) { return info.param.name; });

// LAST_TRIP is in the old save but not in the import. It has to vanish, because an import replaces
// the save and does not merge into it; the old value 5 survives in the backup alone.
TEST_F(SaveTransferTest, ImportReplacesTheSaveAndKeepsTheOldOneAsBackup) {
    WriteSave({{"ODOMETER", "8000"}, {"HEADLIGHTS", "True"}, {"LAST_TRIP", "5"}});
    const auto file = WriteImport(R"({"ODOMETER": "123456", "HEADLIGHTS": "False"})");

    ASSERT_EQ(transfer.RunImport(savePath, file, out, errors), 0) << errors.str();

    const engine::SqlitePreferenceStore save(savePath);
    EXPECT_EQ(save.Get("ODOMETER"), "123456");
    EXPECT_FALSE(save.Has("LAST_TRIP"));
    const auto backups = Backups(folder.Path());
    ASSERT_EQ(backups.size(), 1U);
    // The player is told where the old save went, so the message has to hold the backup's full
    // path.
    EXPECT_NE(out.str().find(backups[0].string()), std::string::npos) << out.str();
    const engine::SqlitePreferenceStore backup(backups[0]);
    EXPECT_EQ(backup.Get("ODOMETER"), "8000");
    EXPECT_EQ(backup.Get("LAST_TRIP"), "5");
}

// The imports normally run within one second, so backups named by the second alone would collide
// and fewer would be left. Three imports give two backups: the first finds no save, the second
// keeps the first's result and the third keeps the second's.
TEST_F(SaveTransferTest, ImportsInOneSecondKeepABackupEach) {
    const auto file = WriteImport(R"({"ODOMETER": "1", "HEADLIGHTS": "False"})");
    for (int import = 0; import < 3; ++import) {
        ASSERT_EQ(transfer.RunImport(savePath, file, out, errors), 0) << errors.str();
    }
    EXPECT_EQ(Backups(folder.Path()).size(), 2U) << "the first import had no save to keep";
}

TEST_F(SaveTransferTest, RejectedImportTouchesNothing) {
    WriteSave({{"ODOMETER", "8000"}, {"HEADLIGHTS", "True"}});
    // Taken after WriteSave has closed its store. Comparing the bytes is stricter than comparing
    // values: it also catches a save rewritten with the same content.
    const std::string before = ReadAll(savePath);
    const auto file = WriteImport(R"({"ODOMETER": "lots", "HEADLIGHTS": "True"})");

    EXPECT_EQ(transfer.RunImport(savePath, file, out, errors), 1);

    EXPECT_NE(errors.str().find("\"ODOMETER\": "), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("nothing was changed"), std::string::npos);
    EXPECT_EQ(ReadAll(savePath), before);
    EXPECT_TRUE(Backups(folder.Path()).empty());
}

TEST_F(SaveTransferTest, ImportWhileTheGameHoldsTheSaveChangesNothing) {
    WriteSave({{"ODOMETER", "8000"}, {"HEADLIGHTS", "True"}});
    // Kept open through the import, this store plays the running game. The refusal has to come
    // before any backup is made, as the empty list at the end shows.
    const engine::SqlitePreferenceStore runningGame(savePath);
    const auto file = WriteImport(R"({"ODOMETER": "1", "HEADLIGHTS": "True"})");

    EXPECT_EQ(transfer.RunImport(savePath, file, out, errors), 1);

    EXPECT_NE(errors.str().find("close the running game"), std::string::npos) << errors.str();
    EXPECT_EQ(runningGame.Get("ODOMETER"), "8000");
    EXPECT_TRUE(Backups(folder.Path()).empty());
}

// An import does not need to read the old save, so a file that is no database does not stop it.
// The file is kept byte for byte as a backup, since something may still be recovered from it.
TEST_F(SaveTransferTest, DamagedSaveIsMovedAsideBeforeImport) {
    std::ofstream(savePath) << "this is not a database, but may be all the player has";
    const auto file = WriteImport(R"({"ODOMETER": "5", "HEADLIGHTS": "True"})");

    ASSERT_EQ(transfer.RunImport(savePath, file, out, errors), 0) << errors.str();

    // The temporary store is closed at the end of this statement, before the folder is searched
    // for backups.
    EXPECT_EQ(engine::SqlitePreferenceStore(savePath).Get("ODOMETER"), "5");
    const auto backups = Backups(folder.Path());
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(ReadAll(backups[0]), "this is not a database, but may be all the player has");
}

// No save is not an error: the exit code is 0 and the output an empty object. SQLite by default
// creates a missing database when it opens one, so the absence of the file has to be checked here.
TEST_F(SaveTransferTest, ExportWithoutSaveIsEmptyAndCreatesNoFile) {
    EXPECT_EQ(transfer.RunExport(savePath, out, errors), 0);
    EXPECT_EQ(out.str(), "{}\n");
    EXPECT_FALSE(std::filesystem::exists(savePath));
}

// Each file of a folder with its contents, to show that nothing was written there.
using FolderContents = std::map<std::string, std::string>;

// Looks at the folder's direct entries and does not descend into subfolders. A new side file
// changes the map as much as a changed byte does.
FolderContents Contents(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents.emplace(entry.path().filename().string(), ReadAll(entry.path()));
    }
    return contents;
}

// The names and sizes, for a failure message: the files are binary.
std::string Listing(const FolderContents& contents) {
    std::string listing;
    for (const auto& [name, bytes] : contents) {
        listing += name + " (" + std::to_string(bytes.size()) + " bytes)\n";
    }
    return listing;
}

// Makes a folder read-only (0555) for its life, and writable again after, so it can be removed.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path path) : path(std::move(path)) {
        // The member is meant here, hence this->path: the parameter of the same name has already
        // been moved from and may be empty.
        std::filesystem::permissions(
                this->path,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                        std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                        std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    }
    // A copy would make the folder writable again when it ended, while the other object still
    // counted on it being read-only.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        // The overload with an error code does not throw on a failed change, which a destructor
        // must not let escape.
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
    }

private:
    std::filesystem::path path;
};

struct ReadOnlyExportCase {
    std::string name;
    // A game killed after its last flush leaves that flush in "<save>-wal", not yet in the save.
    bool newestFlushInTheLog;

    friend void PrintTo(const ReadOnlyExportCase& row, std::ostream* out) { *out << row.name; }
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class SaveTransferReadOnlyExport : public SaveTransferTest,
                                   public testing::WithParamInterface<ReadOnlyExportCase> {
protected:
    // The save as the game left it, in a folder of its own: the older values are in the save
    // file, the newest either there too or only in its write-ahead log.
    std::filesystem::path LeftSave() {
        // WriteSave closes its store, so 1 and False are in the save file before the newer values
        // are written.
        WriteSave({{"ODOMETER", "1"}, {"HEADLIGHTS", "False"}});
        const auto left = folder.Path() / "left";
        std::filesystem::create_directory(left);
        const auto copy = [&](const std::string& suffix) {
            std::filesystem::copy_file(savePath.string() + suffix,
                                       (left / "prefs.sqlite3").string() + suffix);
        };
        {
            // When the last connection closes, SQLite moves the write-ahead log into the database
            // and deletes the log. The copies for the log case are therefore taken inside this
            // block, while the store is open; after it there would be no "-wal" to copy.
            engine::SqlitePreferenceStore store(savePath);
            SaveTransfer::Replace(store, {{"ODOMETER", "2"}, {"HEADLIGHTS", "True"}});
            if (GetParam().newestFlushInTheLog) {
                copy("");
                copy("-wal");
                copy(".lock");
            }
        }
        // Here the store is closed and 2 and True have reached the save file itself, so no log is
        // copied.
        if (!GetParam().newestFlushInTheLog) {
            copy("");
            // copy_file throws when its source is missing, so this relies on the lock file staying
            // behind after the store is closed.
            copy(".lock");
        }
        return left / "prefs.sqlite3";
    }
};

TEST_P(SaveTransferReadOnlyExport, ReadsTheNewestValuesAndWritesNothingBesideTheSave) {
    const auto save = LeftSave();
    // Checks the setup: without the log in place, the log case would quietly repeat the closed
    // one.
    EXPECT_EQ(std::filesystem::exists(save.string() + "-wal"), GetParam().newestFlushInTheLog);
    const auto before = Contents(save.parent_path());
    // Declared after the snapshot and destroyed when the test body ends, so the folder is writable
    // again before the fixture removes it. A root user is not held back by the permissions, which
    // is why the contents are compared as well.
    const ReadOnlyFolder readOnly(save.parent_path());

    ASSERT_EQ(transfer.RunExport(save, out, errors), 0) << errors.str();

    // An export that ignored the log would print False and 1 in the log case.
    EXPECT_EQ(out.str(), "{\n  \"HEADLIGHTS\": \"True\",\n  \"ODOMETER\": \"2\"\n}\n");
    const auto after = Contents(save.parent_path());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the binary contents on a failure;
    // the listings give names and sizes in their place.
    EXPECT_TRUE(after == before) << "before:\n" << Listing(before) << "after:\n" << Listing(after);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveTransferReadOnlyExport,
                         testing::Values(ReadOnlyExportCase{"ClosedSave", false},
                                         ReadOnlyExportCase{"NewestFlushInTheLog", true}),
                         [](const auto& info) { return info.param.name; });

// A held save is refused for reading too, and nothing reaches the output, so a caller that
// redirects it does not get half a save.
TEST_F(SaveTransferTest, ExportWhileTheGameHoldsTheSaveIsRefused) {
    WriteSave({{"ODOMETER", "8000"}, {"HEADLIGHTS", "True"}});
    const engine::SqlitePreferenceStore runningGame(savePath);

    EXPECT_EQ(transfer.RunExport(savePath, out, errors), 1);

    EXPECT_EQ(out.str(), "");
    EXPECT_NE(errors.str().find("close the running game first"), std::string::npos) << errors.str();
}

TEST_F(SaveTransferTest, ExportOfAFileThatIsNotASaveSaysSoAndKeepsIt) {
    const std::string notASave = "this is not a database";
    std::ofstream(savePath) << notASave;

    EXPECT_EQ(transfer.RunExport(savePath, out, errors), 1);

    EXPECT_EQ(out.str(), "");
    EXPECT_NE(errors.str().find("save export: " + savePath.string() + ": "), std::string::npos)
            << errors.str();
    // Unlike an import, an export does not move a damaged file aside. The whole folder is
    // compared, so a backup, lock or log file left beside it would also fail the test.
    EXPECT_EQ(Contents(folder.Path()), (FolderContents{{"prefs.sqlite3", notASave}}));
}

}  // namespace
}  // namespace tankyard
