#include "app/SaveTransfer.h"

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tankyard {
namespace {

// Two keys of the kinds a save holds: an amount that must be digits, and a pair of switches.
class FakeSaveKeyRules final : public SaveKeyRules {
public:
    std::vector<std::string> GameKeys() const override { return {"AUDIO_SETTINGS", "USER_MONEY"}; }

    bool IsGameKey(std::string_view key) const override {
        const auto keys = GameKeys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    std::optional<std::string> ReadBackProblem(std::string_view key,
                                               std::string_view value) const override {
        if (key == "USER_MONEY") {
            if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) {
                return "not an amount";
            }
        } else if (value != "True;True" && value != "True;False" && value != "False;True" &&
                   value != "False;False") {
            return "not two switches";
        }
        return std::nullopt;
    }
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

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
    void WriteSave(const SaveTransfer::Values& values) {
        engine::SqlitePreferenceStore store(savePath);
        SaveTransfer::Replace(store, values);
    }

    std::filesystem::path WriteImport(const std::string& text) {
        const auto path = folder.Path() / "import.json";
        std::ofstream(path) << text;
        return path;
    }

    FakeSaveKeyRules rules;
    SaveTransfer transfer{rules};
    TemporaryFolder folder;
    std::filesystem::path savePath = folder.Path() / "prefs.sqlite3";
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(SaveTransferTest, ExportHoldsEveryGameKeyPresentAndReadsBack) {
    engine::MemoryPreferenceStore store;
    store.Set("USER_MONEY", "8000");
    store.Set("AUDIO_SETTINGS", "False;True");
    store.Set("LEFTOVER_OF_A_TEST", "x");
    const std::string exported = transfer.Export(store);
    EXPECT_EQ(exported,
              "{\n  \"AUDIO_SETTINGS\": \"False;True\",\n  \"USER_MONEY\": \"8000\"\n}\n");

    const auto check = transfer.Check(exported);
    EXPECT_TRUE(check.problems.empty());
    EXPECT_EQ(check.values,
              (SaveTransfer::Values{{"AUDIO_SETTINGS", "False;True"}, {"USER_MONEY", "8000"}}));
}

struct CheckCase {
    std::string name;
    std::string text;
    std::vector<std::string> problems;

    friend void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }
};

class SaveTransferCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(SaveTransferCheck, ReportsEveryProblem) {
    const FakeSaveKeyRules rules;
    const auto check = SaveTransfer(rules).Check(GetParam().text);
    EXPECT_EQ(check.problems, GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
        Texts, SaveTransferCheck,
        testing::Values(
                CheckCase{"Valid", R"({"USER_MONEY": "12", "AUDIO_SETTINGS": "True;True"})", {}},
                CheckCase{"NotJson", "USER_MONEY=12", {"not valid JSON"}},
                CheckCase{"NotAnObject",
                          R"(["USER_MONEY", "12"])",
                          {"expected one JSON object whose values are texts"}},
                CheckCase{"UnknownKey",
                          R"({"USER_MONEY": "12", "CHEAT": "1"})",
                          {"\"CHEAT\" is not a key the game writes"}},
                CheckCase{"NumberInsteadOfText",
                          R"({"USER_MONEY": 12})",
                          {"\"USER_MONEY\": the value must be a JSON string"}},
                CheckCase{"ValueDoesNotReadBack",
                          R"({"USER_MONEY": "12", "AUDIO_SETTINGS": "on;off"})",
                          {"\"AUDIO_SETTINGS\": not two switches"}},
                CheckCase{"SeveralAtOnce",
                          R"({"USER_MONEY": "-3", "X": "", "AUDIO_SETTINGS": null})",
                          {"\"AUDIO_SETTINGS\": the value must be a JSON string",
                           "\"USER_MONEY\": not an amount", "\"X\" is not a key the game writes"}}),
        [](const auto& info) { return info.param.name; });

TEST_F(SaveTransferTest, ImportReplacesTheSaveAndKeepsTheOldOneAsBackup) {
    WriteSave({{"USER_MONEY", "8000"}, {"AUDIO_SETTINGS", "True;True"}});
    const auto file = WriteImport(R"({"USER_MONEY": "123456"})");

    ASSERT_EQ(transfer.RunImport(savePath, file, out, errors), 0) << errors.str();

    const engine::SqlitePreferenceStore save(savePath);
    EXPECT_EQ(save.Get("USER_MONEY"), "123456");
    EXPECT_FALSE(save.Has("AUDIO_SETTINGS"));
    const auto backups = Backups(folder.Path());
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_NE(out.str().find(backups[0].string()), std::string::npos) << out.str();
    const engine::SqlitePreferenceStore backup(backups[0]);
    EXPECT_EQ(backup.Get("USER_MONEY"), "8000");
    EXPECT_EQ(backup.Get("AUDIO_SETTINGS"), "True;True");
}

TEST_F(SaveTransferTest, ImportsInOneSecondKeepABackupEach) {
    const auto file = WriteImport(R"({"USER_MONEY": "1"})");
    for (int import = 0; import < 3; ++import) {
        ASSERT_EQ(transfer.RunImport(savePath, file, out, errors), 0) << errors.str();
    }
    EXPECT_EQ(Backups(folder.Path()).size(), 2U) << "the first import had no save to keep";
}

TEST_F(SaveTransferTest, RejectedImportTouchesNothing) {
    WriteSave({{"USER_MONEY", "8000"}});
    const std::string before = ReadAll(savePath);
    const auto file = WriteImport(R"({"USER_MONEY": "lots", "AUDIO_SETTINGS": "True;True"})");

    EXPECT_EQ(transfer.RunImport(savePath, file, out, errors), 1);

    EXPECT_NE(errors.str().find("\"USER_MONEY\": not an amount"), std::string::npos)
            << errors.str();
    EXPECT_NE(errors.str().find("nothing was changed"), std::string::npos);
    EXPECT_EQ(ReadAll(savePath), before);
    EXPECT_TRUE(Backups(folder.Path()).empty());
}

TEST_F(SaveTransferTest, ImportWhileTheGameHoldsTheSaveChangesNothing) {
    WriteSave({{"USER_MONEY", "8000"}});
    const engine::SqlitePreferenceStore runningGame(savePath);
    const auto file = WriteImport(R"({"USER_MONEY": "1"})");

    EXPECT_EQ(transfer.RunImport(savePath, file, out, errors), 1);

    EXPECT_NE(errors.str().find("close the running game"), std::string::npos) << errors.str();
    EXPECT_EQ(runningGame.Get("USER_MONEY"), "8000");
    EXPECT_TRUE(Backups(folder.Path()).empty());
}

TEST_F(SaveTransferTest, DamagedSaveIsMovedAsideBeforeImport) {
    std::ofstream(savePath) << "this is not a database, but may be all the player has";
    const auto file = WriteImport(R"({"USER_MONEY": "5"})");

    ASSERT_EQ(transfer.RunImport(savePath, file, out, errors), 0) << errors.str();

    EXPECT_EQ(engine::SqlitePreferenceStore(savePath).Get("USER_MONEY"), "5");
    const auto backups = Backups(folder.Path());
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(ReadAll(backups[0]), "this is not a database, but may be all the player has");
}

TEST_F(SaveTransferTest, ExportWithoutSaveIsEmptyAndCreatesNoFile) {
    EXPECT_EQ(transfer.RunExport(savePath, out, errors), 0);
    EXPECT_EQ(out.str(), "{}\n");
    EXPECT_FALSE(std::filesystem::exists(savePath));
}

}  // namespace
}  // namespace tankyard
