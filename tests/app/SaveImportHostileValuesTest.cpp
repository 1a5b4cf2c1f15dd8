// Hostile values in a save and in an import of the game's own keys: the import check and the
// loader must come to the same verdict on every value, and a value of megabytes must neither
// load nor flood the messages.
#include "app/SaveTransfer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "persistence/MemorySaveBackup.h"
#include "persistence/SaveSamples.h"
#include "persistence/SaveWorld.h"
#include "scenes/GameSaveKeys.h"
#include "support/ErrorLog.h"

namespace tankyard {
namespace {

using testing::Values;

constexpr std::string_view CORRUPTED = "Save file corrupted. Creating new save. ";
constexpr std::size_t MEGABYTE = 1024 * 1024;
constexpr std::size_t TEN_MEGABYTES = 10 * MEGABYTE;

// The smallest amount the display cannot show within three digits before its last suffix.
std::string BeyondTheDisplay() {
    return "1" + std::string(2043, '0');
}

struct Hostile {
    std::string label;
    std::string value;
};

// A huge value is far longer than any reader takes, yet short enough to put through every key.
std::vector<Hostile> HostileValues() {
    constexpr std::size_t HUGE_LENGTH = 100000;
    return {
            {"blank", ""},
            {"white space", "  "},
            {"garbage", "garbage"},
            {"negative", "-1"},
            {"beyond 64 bits", "99999999999999999999"},
            {"beyond the display", BeyondTheDisplay()},
            {"huge", std::string(HUGE_LENGTH, '9')},
    };
}

// The keys that are read together, or only together: the stage list with its upgrade list, the
// offline maximum time with the multiplier.
std::vector<std::pair<std::string, std::string>> Pairs() {
    std::vector<std::pair<std::string, std::string>> pairs = {
            {"OFFLINE_CASH_MULTIPLIER", "OFFLINE_MAX_TIME"}};
    for (const char* vehicle : {"T34", "SHERMAN", "STUG3", "TIGER"}) {
        pairs.emplace_back(std::string("BUILT_PARTS_") + vehicle,
                           std::string("UPGRADES_") + vehicle);
    }
    return pairs;
}

// A good save with one value changed and, for a key of a pair, maybe its partner blanked.
struct Case {
    std::string key;
    std::string label;
    std::string value;
    std::string blankPartner;

    [[nodiscard]] Values Save(const Values& good) const {
        Values save = good;
        save[key] = value;
        if (!blankPartner.empty()) {
            save[blankPartner] = "";
        }
        return save;
    }
};

// Every key given every hostile value, each key of a pair given one with its partner blank, and
// every value of the loader's own table of damages.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const std::string& key : GameSaveKeys::Registry().Names()) {
        for (const Hostile& hostile : HostileValues()) {
            cases.push_back({key, hostile.label, hostile.value, ""});
        }
    }
    for (const auto& [first, second] : Pairs()) {
        for (const Hostile& hostile : HostileValues()) {
            cases.push_back({first, hostile.label, hostile.value, second});
            cases.push_back({second, hostile.label, hostile.value, first});
        }
    }
    for (const testing::Damage& damage : testing::DAMAGES) {
        cases.push_back({damage.key, damage.value, damage.value, ""});
    }
    return cases;
}

std::vector<std::string> ImportProblems(const Values& save) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : save) {
        document[key] = value;
    }
    return SaveTransfer(GameSaveKeys::Registry()).Check(document.dump()).problems;
}

// Whether a start on the save loads all of it: no damaged-save path, and no entry of a list
// dropped.
bool LoadsWhole(const Values& save) {
    engine::MemoryPreferenceStore store;
    testing::Fill(store, save);
    MemorySaveBackup backup;
    testing::SaveWorld world(store, backup);
    const auto& log = world.headless.GetLogSink();
    return backup.Backups().empty() && !log.Contains(engine::LogLevel::Error, CORRUPTED) &&
           !log.Contains(engine::LogLevel::Warning, "loading drops it");
}

TEST(SaveImportHostileValues, ImportCheckAcceptsExactlyTheSavesThatLoadWhole) {
    const Values good = testing::GoodSave();
    ExpectErrorLog(CORRUPTED);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.key + " " + c.label +
                     (c.blankPartner.empty() ? "" : ", " + c.blankPartner + " blank"));
        const Values save = c.Save(good);
        const std::vector<std::string> problems = ImportProblems(save);
        EXPECT_EQ(problems.empty(), LoadsWhole(save))
                << (problems.empty() ? "accepted" : "refused: " + problems.front());
    }
}

TEST(SaveImportHostileValues, AmountsBeyondTheDisplayAreRefusedAndDamaged) {
    struct AmountCase {
        const char* key;
        std::string value;
        bool good;
    };
    const AmountCase cases[] = {
            {"MONEY", std::string(2043, '9') + ".99", true},
            {"MONEY", BeyondTheDisplay(), false},
            {"MONEY", std::string(TEN_MEGABYTES, '9'), false},
            {"MONEY", "1." + std::string(MEGABYTE, '0'), false},
            {"CLICKER", "999.99ZZ", true},
            {"CLICKER", "1000ZZ", false},
            {"CLICKER", BeyondTheDisplay(), false},
            {"OFFLINE_CASH_MULTIPLIER", "0." + std::string(MEGABYTE, '1'), false},
            {"ACTIVE_BOOSTS", "0,1." + std::string(MEGABYTE, '0') + ",0,0", false},
    };
    ExpectErrorLog(CORRUPTED);
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.value.size()) + " characters");
        Values save = testing::GoodSave();
        save[c.key] = c.value;
        EXPECT_EQ(ImportProblems(save).empty(), c.good);
        EXPECT_EQ(LoadsWhole(save), c.good);
    }
}

// Each reader has its own words for a value it cannot read; all of them quote a long value by
// its start and length.
TEST(SaveImportHostileValues, ProblemsQuoteOnlyTheStartOfALongValue) {
    Values save;
    for (const std::string& key : GameSaveKeys::Registry().Names()) {
        save[key] = std::string(MEGABYTE, 'x');
    }
    const std::vector<std::string> problems = ImportProblems(save);
    EXPECT_EQ(problems.size(), 22u) << "one for each key read alone and each pair of lists";
    for (const std::string& problem : problems) {
        SCOPED_TRACE(problem.substr(0, 200));
        EXPECT_LT(problem.size(), 200u);
        if (!problem.starts_with("\"ACTIVE_BOOSTS\"")) {
            EXPECT_NE(problem.find(std::string(40, 'x') + "… (1048576 characters)"),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tankyard
