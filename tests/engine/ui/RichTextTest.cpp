/*
 * Checks how text with colour tags is split into coloured runs and into the plain text without the
 * tags. One parameterised test feeds each row of a table to RichText::Parse and compares both
 * results with the row. In every row the run texts joined together equal the plain text, and a tag
 * that isn't accepted stays in both as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tankyard::engine {
namespace {

const Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
// The alpha digits 80 are hexadecimal for 128, so the alpha is 128 / 255, about 0.502, and not
// exactly one half.
const Color HALF_RED{1.0f, 0.0f, 0.0f, 128.0f / 255.0f};

struct RichTextCase {
    const char* name;
    std::string text;
    // The text without its accepted tags; rejected tags are still in it.
    std::string plain;
    // Pieces in text order, each with its colour, or nullopt where no accepted tag encloses it.
    // Empty text has no runs at all, not one empty run.
    std::vector<TextRun> runs;

    friend void PrintTo(const RichTextCase& row, std::ostream* out) { *out << row.name; }
};

class RichTextTest : public ::testing::TestWithParam<RichTextCase> {};

TEST_P(RichTextTest, SplitsIntoRunsAndPlainText) {
    const RichTextCase& row = GetParam();
    const RichText parsed = RichText::Parse(row.text);
    EXPECT_EQ(parsed.PlainText(), row.plain);
    EXPECT_EQ(parsed.Runs(), row.runs);
}

// An accepted tag has "#" with six or eight hex digits in either case, six meaning full alpha, and
// a matching close. A close ends the innermost open tag: in Nested, "c" returns to green after the
// red "b". In OneOpenTooMany the single close therefore pairs with the green tag, and the red one
// before it stays as uncoloured text. When an opening tag is rejected, as in ColourName and
// FiveDigits, its close stays in the text as well.
INSTANTIATE_TEST_SUITE_P(
        Texts, RichTextTest,
        ::testing::Values(
                RichTextCase{"Plain", "3 Engine", "3 Engine", {{"3 Engine", std::nullopt}}},
                RichTextCase{"Empty", "", "", {}},
                RichTextCase{"RequirementSegments",
                             "<color=#00ff00ff>3 Engine</color> / 5 Turret",
                             "3 Engine / 5 Turret",
                             {{"3 Engine", GREEN}, {" / 5 Turret", std::nullopt}}},
                RichTextCase{"SixDigitsAndUpperCase",
                             "<color=#00FF00>ok</color>",
                             "ok",
                             {{"ok", GREEN}}},
                RichTextCase{
                        "AlphaDigits", "<color=#ff000080>low</color>", "low", {{"low", HALF_RED}}},
                RichTextCase{"Nested",
                             "<color=#00ff00>a<color=#ff000080>b</color>c</color>",
                             "abc",
                             {{"a", GREEN}, {"b", HALF_RED}, {"c", GREEN}}},
                RichTextCase{"AdjacentRunsOfOneColourMerge",
                             "<color=#00ff00>a</color><color=#00ff00>b</color>",
                             "ab",
                             {{"ab", GREEN}}},
                RichTextCase{"ColourName",
                             "<color=red>x</color>",
                             "<color=red>x</color>",
                             {{"<color=red>x</color>", std::nullopt}}},
                RichTextCase{"FiveDigits",
                             "<color=#12345>x</color>",
                             "<color=#12345>x</color>",
                             {{"<color=#12345>x</color>", std::nullopt}}},
                RichTextCase{"NotHex",
                             "<color=#gg0000>x",
                             "<color=#gg0000>x",
                             {{"<color=#gg0000>x", std::nullopt}}},
                RichTextCase{"NeverClosed",
                             "<color=#00ff00>x",
                             "<color=#00ff00>x",
                             {{"<color=#00ff00>x", std::nullopt}}},
                RichTextCase{"CloseWithoutOpen",
                             "x</color>y",
                             "x</color>y",
                             {{"x</color>y", std::nullopt}}},
                RichTextCase{"UnterminatedTag",
                             "a <color=#00ff00",
                             "a <color=#00ff00",
                             {{"a <color=#00ff00", std::nullopt}}},
                RichTextCase{"OtherTagsAndLessThan",
                             "<b>1 < 2</b>",
                             "<b>1 < 2</b>",
                             {{"<b>1 < 2</b>", std::nullopt}}},
                RichTextCase{"OneOpenTooMany",
                             "<color=#ff000080><color=#00ff00>a</color>",
                             "<color=#ff000080>a",
                             {{"<color=#ff000080>", std::nullopt}, {"a", GREEN}}}),
        [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tankyard::engine
