/*
 * Checks two small widgets of the build shop apart from the game: a bar made of repeated toggle
 * segments and a row of on/off stage markers. Each test hangs the widget on a fresh object in an
 * otherwise empty headless world, sets its numbers and reads back which segments or markers are
 * lit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Toggle.h"
#include "ui/buildshop/UIRepeatFiller.h"
#include "ui/buildshop/UIStageProgressNobs.h"

namespace tankyard {
namespace {

class ShopWidgetsTest : public ::testing::Test {
protected:
    ShopWidgetsTest() { headless.LoadStartupScene("Widgets", [](engine::Scene&) {}); }

    engine::GameObject& Root() {
        // The world owns the new object, so the reference is good only as long as the fixture's
        // world keeps it.
        return headless.GetWorld().Instantiate(engine::ObjectTemplate(
                [] { return std::make_unique<engine::GameObject>("Widget"); }));
    }

    engine::HeadlessWorld headless;
};

// Only active toggles are read, so a replaced segment must drop out of this list at once, even
// before the frame that destroys it.
std::vector<bool> Filled(const UIRepeatFiller& filler) {
    std::vector<bool> filled;
    for (const auto* toggle :
         filler.GetGameObject().GetComponentsInChildren<engine::Toggle>(engine::IncludeInactive::No)) {
        filled.push_back(toggle->IsOn());
    }
    return filled;
}

// The value is kept whenever the segments are made, and a new count replaces the old segments
// at once.
TEST_F(ShopWidgetsTest, TheLevelBarFillsItsFirstSegmentsWhateverTheOrder) {
    auto& filler = Root().AddComponent<UIRepeatFiller>();
    filler.SetSegmentTemplate(engine::ObjectTemplate([] {
        auto segment = std::make_unique<engine::GameObject>("Segment");
        segment->AddComponent<engine::Toggle>();
        return segment;
    }));
    // The value comes before any segment exists and must be remembered until SetMaxValue makes
    // them.
    filler.SetValue(2);
    filler.SetMaxValue(5);
    EXPECT_EQ(Filled(filler), (std::vector<bool>{true, true, false, false, false}));
    filler.SetValue(4);
    EXPECT_EQ(Filled(filler), (std::vector<bool>{true, true, true, true, false}));
    // The value is still 4, more than the three new segments, so all three are filled.
    filler.SetMaxValue(3);
    EXPECT_EQ(Filled(filler), (std::vector<bool>{true, true, true}));
    filler.SetMaxValue(-1);
    EXPECT_EQ(Filled(filler), std::vector<bool>{});
    headless.Step();
    EXPECT_EQ(filler.GetGameObject().ChildCount(), 0u) << "the old segments are destroyed";
}

TEST_F(ShopWidgetsTest, StageMarkersLightUpToTheStageWithinTheirCount) {
    engine::GameObject& root = Root();
    auto& nobs = root.AddComponent<UIStageProgressNobs>();
    std::vector<UIStageProgressNobs::Nob> markers;
    for (int index = 0; index < 3; ++index) {
        markers.push_back({&root.CreateChild("On"), &root.CreateChild("Off")});
    }
    nobs.SetNobs(markers);
    const struct {
        int stage;
        std::vector<bool> lit;
    } cases[] = {{0, {false, false, false}},
                 {2, {true, true, false}},
                 {3, {true, true, true}},
                 {9, {true, true, true}},
                 {-1, {false, false, false}}};
    for (const auto& [stage, lit] : cases) {
        // Marker i is lit when i is below the stage: stage 2 lights markers 0 and 1. Stage 9
        // lights all three and -1 none, and each "off" object shows the opposite of its "on".
        nobs.SetItemStage(stage);
        for (std::size_t index = 0; index < markers.size(); ++index) {
            EXPECT_EQ(markers[index].on->ActiveSelf(), lit[index]) << stage;
            EXPECT_EQ(markers[index].off->ActiveSelf(), !lit[index]) << stage;
        }
    }
}

}  // namespace
}  // namespace tankyard
