/*
 * Checks how settings are read from JSON text and from a file: good values are kept, each bad one
 * falls back to its default, and a problem message says so. A table of texts drives
 * Settings::Parse and compares the whole result through ToJson, so a change in a value that a row
 * does not mention shows up too. Separate tests then cover what messages may reveal, writing and
 * reading back, and what Load does with a missing or a broken file.
 */
#include "app/Settings.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tankyard {
namespace {

// Gives an empty string both for an empty file and for one that cannot be opened, so a caller that
// must tell them apart has to check that the file exists first.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct ParseCase {
    std::string name;
    std::string text;
    // Expected values as the JSON that ToJson gives, and a fragment of every expected message.
    nlohmann::json expected;
    // Matched by position against the problems, with equal counts, so the order matters. Problems
    // come sorted by key and not in the order of the text: in "OutOfRange" window_width stands
    // first in the JSON but its message is expected last.
    std::vector<std::string> messages;

    // Makes a failing row show its short name instead of a dump of its members.
    friend void PrintTo(const ParseCase& row, std::ostream* out) { *out << row.name; }
};

// Builds the full expected JSON from the few keys a row changes. Since it starts from what a
// default Settings writes, rows need no edit when a default changes, except where a message quotes
// that default.
nlohmann::json DefaultsWith(nlohmann::json changes) {
    nlohmann::json values = Settings().ToJson();
    // An empty pair of braces arrives here as JSON null, not as an empty object, and update throws
    // on anything but an object. The check also means that a list which is not made of key and
    // value pairs becomes an array and is ignored without a word.
    if (changes.is_object()) {
        // Replaces the value of a key that exists and adds one that does not, so a misspelt key in
        // a row makes the comparison fail instead of being lost.
        values.update(changes);
    }
    return values;
}

class SettingsParse : public testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParse, KeepsGoodValuesAndReportsEachBadOne) {
    const auto& row = GetParam();
    const auto result = Settings::Parse(row.text, "/cfg/settings.json");
    // Numbers compare by value whether they are stored whole or with a fraction, so a volume
    // written as 0 matches an expected 0.0.
    EXPECT_EQ(result.settings.ToJson(), row.expected);
    // Has to stop the test on a mismatch, because the loop below indexes problems by the number of
    // expected messages.
    ASSERT_EQ(result.problems.size(), row.messages.size())
            << testing::PrintToString(result.problems);
    for (std::size_t i = 0; i < row.messages.size(); ++i) {
        // The name given to Parse must appear in each message, as it tells the player which file
        // to open.
        EXPECT_NE(result.problems[i].find("/cfg/settings.json"), std::string::npos)
                << result.problems[i];
        EXPECT_NE(result.problems[i].find(row.messages[i]), std::string::npos)
                << result.problems[i];
    }
}

// "AllKeysSet" lists its expected values in full and does not build on the defaults, so a key
// newly added to ToJson makes it fail until the row has it too. The wheel seed rows mark both ends
// of the range: 0 and 4294967295 are kept, while -1 and 4294967296, one beyond 32 bits, fall back
// to null. In "BadValueBesideGoodOne" a width of -1 is dropped but the height of 800 stays, so one
// bad key does not cost the others.
INSTANTIATE_TEST_SUITE_P(
        Texts, SettingsParse,
        testing::Values(
                ParseCase{"EmptyObject", "{}", DefaultsWith({}), {}},
                ParseCase{
                        "AllKeysSet",
                        R"({"window_width": 720, "window_height": 1280, "vsync": false, "music_volume": 0,
                "sound_volume": 1, "headless_frame_delta": 0.5, "attribution_developer_key": "k3y",
                "attribution_callback_object": "Analytics",
                "content_url": "https://content.example.org/tankyard",
                "ads_application_id": "TankyardStudio~0123456789",
                "ads_rewarded_video_unit_id": "TankyardStudio/9876543210", "ads_fill": 0.25,
                "ads_fail_show": true, "wheel_seed": 4294967295})",
                        {{"window_width", 720},
                         {"window_height", 1280},
                         {"vsync", false},
                         {"music_volume", 0.0},
                         {"sound_volume", 1.0},
                         {"headless_frame_delta", 0.5},
                         {"attribution_developer_key", "k3y"},
                         {"attribution_callback_object", "Analytics"},
                         {"content_url", "https://content.example.org/tankyard"},
                         {"ads_application_id", "TankyardStudio~0123456789"},
                         {"ads_rewarded_video_unit_id", "TankyardStudio/9876543210"},
                         {"ads_fill", 0.25},
                         {"ads_fail_show", true},
                         {"wheel_seed", 4294967295U}},
                        {}},
                ParseCase{"AdsFillInWords",
                          R"({"ads_fill": "never"})",
                          DefaultsWith({{"ads_fill", "never"}}),
                          {}},
                ParseCase{"WheelSeedOfZero",
                          R"({"wheel_seed": 0})",
                          DefaultsWith({{"wheel_seed", 0}}),
                          {}},
                ParseCase{"WheelSeedsThatDoNotFit",
                          R"({"wheel_seed": -1})",
                          DefaultsWith({}),
                          {"\"wheel_seed\" must be null or a whole number from 0 to 4294967295; "
                           "using the default null"}},
                ParseCase{"WheelSeedBeyond32Bits",
                          R"({"wheel_seed": 4294967296})",
                          DefaultsWith({}),
                          {"\"wheel_seed\" must be null"}},
                ParseCase{"WheelSeedInQuotes",
                          R"({"wheel_seed": "7"})",
                          DefaultsWith({}),
                          {"\"wheel_seed\" must be null"}},
                ParseCase{"BadAdsValues",
                          R"({"ads_application_id": "TankyardStudio/9876543210",
                "ads_rewarded_video_unit_id": "9876543210", "ads_fill": "sometimes",
                "ads_fail_show": 1})",
                          DefaultsWith({}),
                          {"\"ads_application_id\" must be \"\" or a publisher id, \"~\" and the "
                           "10-digit application number",
                           "\"ads_fail_show\" must be true or false",
                           "\"ads_fill\" must be \"always\", \"never\" or a number from 0 to 1; "
                           "using the default \"always\"",
                           "\"ads_rewarded_video_unit_id\" must be \"\" or a publisher id, \"/\""}},
                ParseCase{
                        "OutOfRange",
                        R"({"window_width": 100000, "music_volume": 1.5, "headless_frame_delta": 0,
                "ads_fill": 1.5})",
                        DefaultsWith({}),
                        {"\"ads_fill\" must be",
                         "\"headless_frame_delta\" must be a number of seconds",
                         "\"music_volume\" must be a number from 0 to 1",
                         "\"window_width\" must be a whole number from 240 to 7680; using the "
                         "default 540"}},
                ParseCase{"WrongTypes",
                          R"({"vsync": "yes", "window_height": 960.5, "sound_volume": null})",
                          DefaultsWith({}),
                          {"\"sound_volume\" must be", "\"vsync\" must be true or false",
                           "\"window_height\" must be a whole"}},
                ParseCase{"BadValueBesideGoodOne",
                          R"({"window_width": -1, "window_height": 800})",
                          DefaultsWith({{"window_height", 800}}),
                          {"\"window_width\" must be"}},
                ParseCase{"ContentUrlOfAnotherScheme",
                          R"({"content_url": "ftp://content.example.org/tankyard"})",
                          DefaultsWith({}),
                          {"\"content_url\" must be an http, https or file URL"}},
                ParseCase{"ContentUrlThatIsNoUrl",
                          R"({"content_url": "content.example.org"})",
                          DefaultsWith({}),
                          {"\"content_url\" must be an http, https or file URL"}},
                ParseCase{"ContentUrlOfAFolder",
                          R"({"content_url": "file:///srv/tankyard/content"})",
                          DefaultsWith({{"content_url", "file:///srv/tankyard/content"}}),
                          {}},
                ParseCase{"UnknownKey",
                          R"({"window_widht": 600})",
                          DefaultsWith({}),
                          {"unknown key \"window_widht\""}},
                ParseCase{"MalformedJson",
                          R"({"window_width": 600,)",
                          DefaultsWith({}),
                          {"not valid JSON"}},
                ParseCase{"EmptyFile", "", DefaultsWith({}), {"not valid JSON"}},
                ParseCase{
                        "NotAnObject", "[540, 960]", DefaultsWith({}), {"expected a JSON object"}}),
        [](const auto& info) { return info.param.name; });

TEST(Settings, RejectedValueIsNeverEchoed) {
    // Both values have the wrong type for their key, text for a number and a number for text, so
    // each is rejected and has a chance to leak into its message.
    const auto result =
            Settings::Parse(R"({"window_width": "s3cr3t-key", "attribution_developer_key": 12345})",
                            "settings.json");
    ASSERT_EQ(result.problems.size(), 2U);
    for (const auto& problem : result.problems) {
        // The probes must be texts that no message contains by itself. The width message, for one,
        // quotes 240, 7680 and 540, so none of these would do.
        EXPECT_EQ(problem.find("s3cr3t-key"), std::string::npos) << problem;
        EXPECT_EQ(problem.find("12345"), std::string::npos) << problem;
    }
}

TEST(Settings, WrittenJsonReadsBackUnchanged) {
    // A width of 1024 differs from the default 540, so a second parse that merely returned
    // defaults would be noticed.
    const auto changed = Settings::Parse(R"({"window_width": 1024, "vsync": false})", "a").settings;
    const auto again = Settings::Parse(changed.ToJson().dump(), "b");
    // An empty list means that Parse accepts each key and value ToJson writes, under the same
    // names and within the same ranges.
    EXPECT_TRUE(again.problems.empty());
    EXPECT_EQ(again.settings.ToJson(), changed.ToJson());
}

TEST(Settings, FirstRunCreatesTheFileWithDefaults) {
    const TemporaryFolder folder;
    // Neither "config" nor "tankyard" exists yet, so Load has to create the folders as well as the
    // file.
    const auto path = folder.Path() / "config" / "tankyard" / "settings.json";
    const auto first = Settings::Load(path);
    // A missing file is the normal first start and is not reported as a problem.
    EXPECT_TRUE(first.problems.empty());
    // Stops the test here if nothing was written, since parsing the empty text that ReadAll would
    // give throws.
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(nlohmann::json::parse(ReadAll(path)), Settings().ToJson());
    // The second call finds the file the first one wrote and must accept it without complaint.
    EXPECT_TRUE(Settings::Load(path).problems.empty());
}

TEST(Settings, BrokenFileIsLeftForThePlayerToFix) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "settings.json";
    const std::string broken = "{\"window_width\": 7";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before Load opens it.
    std::ofstream(path) << broken;
    const auto result = Settings::Load(path);
    ASSERT_EQ(result.problems.size(), 1U);
    EXPECT_NE(result.problems[0].find(path.string()), std::string::npos);
    // The text breaks off after the 7, and nothing of it is used: the width is the default and not
    // the part that could be read.
    EXPECT_EQ(result.settings.WindowWidth(), 540);
    // Load writes a file only where there is none. Replacing a broken one with defaults would wipe
    // out whatever else the player had set in it.
    EXPECT_EQ(ReadAll(path), broken);
}

}  // namespace
}  // namespace tankyard
