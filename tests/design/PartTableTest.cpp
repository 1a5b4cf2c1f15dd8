/*
 * Checks how LoadPartTable turns rows of text columns into linked vehicle parts. One test loads a
 * good table and compares prices, requirement pointers and requirement text with values worked out
 * by hand. The other spoils a valid second row, one fault per case, and compares the exception
 * text. Row supplies the valid columns that both tests start from.
 */
#include "design/PartTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tankyard {
namespace {

// The text columns are string views, so the text given to a row must outlive it; the literals used
// here do.
PartRow Row(int32_t id, std::string_view name, PartRequirements requirements) {
    return {.id = id,
            .name = name,
            .start = "10",
            .increment = "1.5",
            .stepIncrease = "0",
            .step = "0",
            .production = "3",
            .stagesCount = 100,
            .upgradeCosts = "100, 1.5e3, 5e3",
            .requirements = requirements};
}

TEST(PartTable, ResolvesRequirementsToTheEarlierPartsThemselves) {
    const std::vector<PartRow> rows = {
            Row(1, "Transmission", NoRequirements()),
            Row(2, "Engine", Needs({{1, 40}})),
            Row(3, "Turret Base", Needs({{2, 20}, {1, 100}})),
            {4, "Main Gun", "7", "0", "0", "0", "1", 2, "5e12", EveryEarlierPartComplete(),
             "All max"},
    };

    const VehicleGameDesign::OwnedParts parts = LoadPartTable("Test", rows);

    ASSERT_EQ(parts.size(), 4u);
    // A row without requirements gives an empty optional, not an empty map.
    EXPECT_FALSE(parts[0]->Requirements.has_value());
    EXPECT_EQ(parts[0]->RequirementsText, "");
    // The keys are the addresses of parts in the same returned table, so the loader must resolve
    // ids to the objects it hands back, not to copies.
    EXPECT_EQ(*parts[2]->Requirements,
              (RequirementMap{{parts[1].get(), 20}, {parts[0].get(), 100}}));
    EXPECT_EQ(parts[2]->RequirementsText, "20 Engine / 100 Transmission");
    // The count for each earlier part is that part's own 100 stages, not the Main Gun's 2.
    EXPECT_EQ(
            *parts[3]->Requirements,
            (RequirementMap{{parts[0].get(), 100}, {parts[1].get(), 100}, {parts[2].get(), 100}}));
    EXPECT_EQ(parts[3]->RequirementsText, "All max");
    // The second stage costs the start plus one increment, 10 + 1.5; the zero step columns add
    // nothing.
    EXPECT_EQ(parts[1]->BuildCosts[1], BigNumber(Decimal::Parse("11.5")));
    EXPECT_EQ(parts[1]->UpgradeCosts, (std::vector<BigNumber>{100, 1500, 5000}));
    EXPECT_EQ(parts[3]->UpgradeCosts, (std::vector<BigNumber>{5'000'000'000'000}));
}

TEST(PartTable, RejectsARowWithAClearReason) {
    // Engine, a valid second row, with one column's text replaced.
    auto engineWith = [](std::string_view PartRow::*column, std::string_view text) {
        PartRow row = Row(2, "Engine", Needs({{1, 40}}));
        row.*column = text;
        return row;
    };
    const PartRow first = Row(1, "Transmission", NoRequirements());
    // Ids 9 and 0 match no row, so their messages can give no name, while a later part is named.
    // The 101 stages are one more than the first row has.
    const struct {
        const char* label;
        std::vector<PartRow> rows;
        std::string message;
    } cases[] = {
            {"a later part",
             {first, Row(2, "Engine", Needs({{3, 10}})), Row(3, "Turret Base", NoRequirements())},
             "Test part 2 \"Engine\": requires part 3 \"Turret Base\", which is not an earlier "
             "part"},
            {"the part itself",
             {first, Row(2, "Engine", Needs({{2, 10}}))},
             "Test part 2 \"Engine\": requires part 2 \"Engine\", which is not an earlier part"},
            {"a part beyond the table",
             {first, Row(2, "Engine", Needs({{9, 10}}))},
             "Test part 2 \"Engine\": requires part 9, which does not exist"},
            {"part zero",
             {first, Row(2, "Engine", Needs({{0, 10}}))},
             "Test part 2 \"Engine\": requires part 0, which does not exist"},
            {"more stages than the part has",
             {first, Row(2, "Engine", Needs({{1, 101}}))},
             "Test part 2 \"Engine\": requires 101 stages of part 1 \"Transmission\", which has "
             "100"},
            {"rows out of id order",
             {first, Row(3, "Engine", NoRequirements())},
             "Test part 3 \"Engine\": stands in row 2; the rows must be in id order"},
            {"an unreadable amount",
             {first, engineWith(&PartRow::start, "7,5")},
             "Test part 2 \"Engine\": start \"7,5\" is not an amount"},
            {"an unreadable step",
             {first, engineWith(&PartRow::step, "two")},
             "Test part 2 \"Engine\": step \"two\" is not a decimal number"},
            {"an empty upgrade price",
             {first, engineWith(&PartRow::upgradeCosts, "100, , 500")},
             "Test part 2 \"Engine\": upgrade price \"\" is not an amount"},
    };
    for (const auto& c : cases) {
        try {
            LoadPartTable("Test", c.rows);
            // Reached when the bad row loads without an exception; the failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << c.label << ": loaded";
        } catch (const std::invalid_argument& error) {
            // Comparing with a std::string compares the characters, not the pointers.
            EXPECT_EQ(error.what(), c.message) << c.label;
        }
    }
}

}  // namespace
}  // namespace tankyard
