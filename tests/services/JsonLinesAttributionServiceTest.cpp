/*
 * Checks that tracked events are appended to a file as one JSON object per line, and that an
 * unwritable file leads to error logs instead of an exception. The fixture gives each test its own
 * temporary folder, a clock that moves only when told to, and a log whose entries are kept in
 * memory. Tests build a service on a path, track events, then read the file back and parse each
 * line. The unwritable layouts run through one parameterised test, and the time format is checked
 * on its own through a static function.
 */
#include "services/JsonLinesAttributionService.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FakeClock.h"
#include "engine/Log.h"
#include "engine/MemoryLogSink.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"

namespace tankyard {
namespace {

// A file that can't be opened gives an empty list, and the newline after the last event adds no
// extra entry, so the size is the number of events written.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class JsonLinesAttributionServiceTest : public ::testing::Test {
protected:
    // sink_ is declared after log_, yet it is ready here because a constructor's body runs after
    // all members are initialised.
    JsonLinesAttributionServiceTest() { log_.AddSink(sink_); }

    // Each call builds a new service, so two calls with the same path stand for two runs of the
    // game.
    JsonLinesAttributionService MakeService(const std::filesystem::path& file) {
        return JsonLinesAttributionService(file, clock_, log_);
    }

    TemporaryFolder folder_;
    engine::FakeClock clock_;
    engine::Log log_;
    std::shared_ptr<engine::MemoryLogSink> sink_ = std::make_shared<engine::MemoryLogSink>();
};

TEST_F(JsonLinesAttributionServiceTest, EachEventReadsBackAsOneJsonLine) {
    const std::filesystem::path file = folder_.Path() / "analytics.jsonl";
    JsonLinesAttributionService service = MakeService(file);

    service.TrackEvent("buy_cash_1.5M", {});
    // A tick is 100 ns, so this moves the clock by 1.2345678 s, which shows up in full in the
    // second event's time.
    clock_.Advance(12'345'678);
    // The line break and the quotes must be escaped in the file; a raw line break would split the
    // event and make ReadLines return three lines.
    service.TrackEvent("ad_failed", {{"error", "No fill\nfrom \"network\""}});

    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["name"], "buy_cash_1.5M");
    // An event without values still carries an empty object, so readers find the key on each line.
    EXPECT_EQ(first["values"], nlohmann::json::object());
    EXPECT_EQ(first["ticks"], engine::FakeClock::DEFAULT_START_TICKS);
    EXPECT_EQ(first["time"], "2025-01-01T00:00:00.0000000Z");

    const nlohmann::json second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["name"], "ad_failed");
    EXPECT_EQ(second["values"].get<AttributionService::EventValues>(),
              (AttributionService::EventValues{{"error", "No fill\nfrom \"network\""}}));
    EXPECT_EQ(second["ticks"], engine::FakeClock::DEFAULT_START_TICKS + 12'345'678);
    EXPECT_EQ(second["time"], "2025-01-01T00:00:01.2345678Z");
    // Successful writes leave the log empty.
    EXPECT_TRUE(sink_->Entries().empty());
}

TEST_F(JsonLinesAttributionServiceTest, AnotherRunAppendsAfterTheEarlierLines) {
    const std::filesystem::path file = folder_.Path() / "analytics.jsonl";
    // The temporary service is destroyed at the end of this statement, before the next one opens
    // the same file.
    MakeService(file).TrackEvent("tut_step01", {});
    MakeService(file).TrackEvent("tut_step02", {});

    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "tut_step01");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "tut_step02");
}

TEST_F(JsonLinesAttributionServiceTest, CreatesMissingFoldersAlsoWhenRemovedWhileRunning) {
    const std::filesystem::path file = folder_.Path() / "state" / "tankyard" / "analytics.jsonl";
    JsonLinesAttributionService service = MakeService(file);
    // The constructor already creates both missing levels, before any event is tracked.
    EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));

    // Takes the folder away from under the live service, so TrackEvent has to create it again
    // instead of relying on the constructor's work.
    std::filesystem::remove_all(folder_.Path() / "state");
    service.TrackEvent("prestige", {});

    EXPECT_EQ(ReadLines(file).size(), 1u);
}

TEST_F(JsonLinesAttributionServiceTest, BytesThatAreNotUtf8AreReplacedInsteadOfLosingTheEvent) {
    const std::filesystem::path file = folder_.Path() / "analytics.jsonl";
    // The byte 0xFF never occurs in valid UTF-8. The space after it also ends the hex escape,
    // which would otherwise swallow the b of "byte" as another digit.
    MakeService(file).TrackEvent("ad_failed", {{"error", "bad \xff byte"}});

    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    // These three bytes are the UTF-8 form of U+FFFD, the replacement character; the text around
    // it is kept.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["values"]["error"], "bad \xEF\xBF\xBD byte");
}

// One way to make the events file unwritable, with the log text to expect from it.
struct UnwritableCase {
    const char* description;
    // Prepares the folder and returns the events file path that cannot be written.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
    // The earlier error line that says why, when the service can tell.
    const char* cause = nullptr;

    // GoogleTest finds this by argument-dependent lookup and prints the description instead of the
    // object's raw bytes.
    friend void PrintTo(const UnwritableCase& row, std::ostream* out) { *out << row.description; }
};

class JsonLinesUnwritableFileTest : public JsonLinesAttributionServiceTest,
                                    public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(JsonLinesUnwritableFileTest, LogsTheEventAndGoesOn) {
    // The obstacle has to be in place before the service is built, as the constructor already
    // creates folders.
    const std::filesystem::path file = GetParam().prepare(folder_.Path());
    JsonLinesAttributionService service = MakeService(file);

    EXPECT_NO_THROW(service.TrackEvent("spin_win_crystals_5", {}));

    ExpectErrorLog("Can't write to " + file.string());
    // The event itself goes to the error log, so its content can still be found there.
    ExpectErrorLog("\"name\":\"spin_win_crystals_5\"");
    if (GetParam().cause != nullptr) {
        ExpectErrorLog(GetParam().cause);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, JsonLinesUnwritableFileTest,
                         ::testing::Values(UnwritableCase{"FolderIsAFile",
                                                          [](const std::filesystem::path& folder) {
                                                              // A plain file sits where the parent folder belongs,
                                                              // so creating that folder fails and gives the extra
                                                              // cause line.
                                                              std::ofstream(folder / "state")
                                                                      << "not a folder";
                                                              return folder / "state" /
                                                                     "analytics.jsonl";
                                                          },
                                                          "Can't create the folder"},
                                           UnwritableCase{"FileIsAFolder",
                                                          [](const std::filesystem::path& folder) {
                                                              // The parent folder is fine here but the file's own
                                                              // path is a folder, so no cause is listed and the
                                                              // member stays null.
                                                              std::filesystem::create_directories(
                                                                      folder / "analytics.jsonl");
                                                              return folder / "analytics.jsonl";
                                                          }}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) {
                             // The description becomes part of the test's name, so it must be
                             // unique and hold only letters, digits and underscores.
                             return info.param.description;
                         });

TEST(JsonLinesAttributionServiceTimeTest, FormatsTicksAsIso8601Utc) {
    // 86,400 seconds of 10,000,000 ticks each.
    constexpr std::int64_t DAY = 864'000'000'000;
    // The rows cover the zero point, both sides of the Unix epoch and leap years. From 1 January
    // 2025, 59 days (31 + 28) lead to 1 March, and 36,610,000,001 ticks add 1 h 1 min 1 s and one
    // tick. Going back 307 days from the same date lands on 29 February 2024.
    const struct {
        std::int64_t ticks;
        const char* expected;
    } cases[] = {
            {0, "0001-01-01T00:00:00.0000000Z"},
            {engine::Clock::UNIX_EPOCH_TICKS, "1970-01-01T00:00:00.0000000Z"},
            {engine::Clock::UNIX_EPOCH_TICKS - 1, "1969-12-31T23:59:59.9999999Z"},
            {engine::FakeClock::DEFAULT_START_TICKS + 59 * DAY + 36'610'000'001,
             "2025-03-01T01:01:01.0000001Z"},
            {engine::FakeClock::DEFAULT_START_TICKS - 307 * DAY, "2024-02-29T00:00:00.0000000Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonLinesAttributionService::FormatUtcTicks(c.ticks), c.expected) << c.ticks;
    }
}

}  // namespace
}  // namespace tankyard
