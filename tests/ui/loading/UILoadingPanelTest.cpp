/*
 * Checks the loading panel's two overlays in a headless world: how their progress bars glide
 * towards a target, jump or hold still, and how the overlays show and hide, at once or after a
 * delay. Each test builds a LoadingWorld of its own, calls the panel directly, steps the world by
 * frames of a chosen length, then reads bars, percent labels and visibility by object path. Time
 * comes from those steps, so the expected values can be worked out from the number and length of
 * the frames.
 */
#include "support/ErrorLog.h"
#include "ui/loading/UILoadingPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "ui/loading/LoadingBuilder.h"
#include "ui/loading/LoadingWorld.h"

namespace tankyard {
namespace {

using Animate = UILoadingPanel::Animate;
using testing::LoadingWorld;

constexpr double FRAME_60_FPS = 1.0 / 60.0;
// A coarse frame for the delayed hide, whose wait of one second is then ten frames long.
constexpr double FRAME_TENTH = 0.1;

// After `frames` frames of `frameSeconds`, both bars must stand at `expected` and both labels read
// `percent`, rounded to the nearest whole: 0.0833 reads 8% and 0.1597 reads 16%.
struct GlideCase {
    std::string name;
    float from;
    float to;
    double frameSeconds;
    int frames;
    float expected;
    std::string percent;

    // GoogleTest finds this through argument-dependent lookup and prints the name for a failed
    // row; without it the report would show the struct's raw bytes.
    friend void PrintTo(const GlideCase& row, std::ostream* out) { *out << row.name; }
};

class UILoadingPanelGlide : public ::testing::TestWithParam<GlideCase> {};

TEST_P(UILoadingPanelGlide, BarsCoverFrameTimeTimesSmoothingOfTheRemainingDistance) {
    const GlideCase& row = GetParam();
    LoadingWorld world;
    // The jump sets the starting point without needing a frame; the glide then begins from there.
    world.loading.SetProgress(row.from, Animate::No);
    world.loading.SetProgress(row.to, Animate::Yes);
    world.headless.Step(row.frames, row.frameSeconds);

    EXPECT_NEAR(world.Bar(LoadingBuilder::CONTENT_LOADING_BAR), row.expected, 1e-5);
    EXPECT_NEAR(world.Bar(LoadingBuilder::GENERAL_LOADING_BAR), row.expected, 1e-5);
    EXPECT_EQ(world.automation.ReadText(LoadingBuilder::CONTENT_LOADING_PERCENT), row.percent);
    EXPECT_EQ(world.automation.ReadText(LoadingBuilder::GENERAL_LOADING_PERCENT), row.percent);
}

// The share applies to what is left, not to the whole way: after two frames 11/12 x 11/12 remains,
// about 0.84. At 30 fps the frame is twice as long and so is the share, 1/6.
INSTANTIATE_TEST_SUITE_P(
        Frames, UILoadingPanelGlide,
        ::testing::Values(
                GlideCase{"OneTwelfthPerFrameAt60Fps", 0, 1, FRAME_60_FPS, 1, 1.0f / 12, "8%"},
                GlideCase{"TwoFramesAt60Fps", 0, 1, FRAME_60_FPS, 2,
                          1 - (11.0f / 12) * (11.0f / 12), "16%"},
                GlideCase{"OneTwelfthOfWhatRemains", 0.2f, 0.8f, FRAME_60_FPS, 1, 0.25f, "25%"},
                GlideCase{"Downwards", 0.8f, 0.2f, FRAME_60_FPS, 1, 0.75f, "75%"},
                GlideCase{"OneSixthPerFrameAt30Fps", 0, 1, 1.0 / 30, 1, 1.0f / 6, "17%"},
                // A hitch of half a second would carry the bars 2.5 times the distance.
                GlideCase{"LongFrameLandsOnTheTarget", 0.1f, 0.6f, 0.5, 1, 0.6f, "60%"}),
        [](const auto& info) { return info.param.name; });

TEST(UILoadingPanel, JumpStopsAGlideAndTheBarsStayThere) {
    LoadingWorld world;
    world.loading.SetProgress(0.8f, Animate::Yes);
    world.headless.Step(3, FRAME_60_FPS);
    // Three frames have brought the bar to about 0.18 here. A glide still running would carry it
    // on towards 0.8 in the 60 frames below, hence the second reading.
    world.loading.SetProgress(0.3f, Animate::No);
    EXPECT_FLOAT_EQ(world.Bar(LoadingBuilder::CONTENT_LOADING_BAR), 0.3f);

    world.headless.Step(60, FRAME_60_FPS);
    EXPECT_FLOAT_EQ(world.Bar(LoadingBuilder::CONTENT_LOADING_BAR), 0.3f);
    EXPECT_FLOAT_EQ(world.Bar(LoadingBuilder::GENERAL_LOADING_BAR), 0.3f);
    EXPECT_EQ(world.automation.ReadText(LoadingBuilder::CONTENT_LOADING_PERCENT), "30%");
}

TEST(UILoadingPanel, StopProgressAnimationHoldsTheBarsWhereTheyAre) {
    LoadingWorld world;
    world.loading.SetProgress(1, Animate::Yes);
    world.headless.Step(3, FRAME_60_FPS);
    const float reached = world.Bar(LoadingBuilder::CONTENT_LOADING_BAR);
    // Three frames cover 1 - (11/12)^3, about 0.23. Without this check a bar that had not moved at
    // all would pass the test too.
    ASSERT_GT(reached, 0.2f);

    world.loading.StopProgressAnimation();
    world.headless.Step(60, FRAME_60_FPS);
    EXPECT_FLOAT_EQ(world.Bar(LoadingBuilder::CONTENT_LOADING_BAR), reached);
    EXPECT_FLOAT_EQ(world.Bar(LoadingBuilder::GENERAL_LOADING_BAR), reached);
}

TEST(UILoadingPanel, ProgressThatIsNotANumberIsLoggedAndTheBarsKeepTheirCourse) {
    ExpectErrorLog("UILoadingPanel :: ignored the progress");
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        LoadingWorld world;
        world.loading.SetProgress(0.5f, Animate::Yes);
        // Both modes are tried because each could spoil the glide in its own way: a jump by
        // stopping it, a new glide by changing its target.
        world.loading.SetProgress(bad, Animate::No);
        world.loading.SetProgress(bad, Animate::Yes);
        EXPECT_TRUE(world.headless.GetLogSink().Contains(engine::LogLevel::Error,
                                                         "UILoadingPanel :: ignored the progress"));
        world.headless.Step(120, FRAME_60_FPS);
        // After 120 frames about 0.000015 of the way is left, so a bar near 0.5 shows that the
        // first glide ran on undisturbed.
        EXPECT_NEAR(world.Bar(LoadingBuilder::CONTENT_LOADING_BAR), 0.5f, 1e-3) << bad;
    }
}

TEST(UILoadingPanel, EachOverlayShowsAndHidesOnItsOwn) {
    LoadingWorld world;
    EXPECT_FALSE(world.IsUp(LoadingBuilder::GENERAL_LOADING)) << "nothing is up at the start";
    EXPECT_FALSE(world.IsUp(LoadingBuilder::CONTENT_LOADING));

    world.loading.ShowContentLoading();
    world.loading.ShowGeneralLoading();
    EXPECT_TRUE(world.IsUp(LoadingBuilder::CONTENT_LOADING));
    EXPECT_TRUE(world.IsUp(LoadingBuilder::GENERAL_LOADING));

    world.loading.HideContentLoading();
    EXPECT_FALSE(world.IsUp(LoadingBuilder::CONTENT_LOADING));
    EXPECT_TRUE(world.IsUp(LoadingBuilder::GENERAL_LOADING));

    world.loading.HideAllLoading();
    EXPECT_FALSE(world.IsUp(LoadingBuilder::GENERAL_LOADING));
}

// The delay is one second. The first hide would fall due at 1.0 s; the second call, made at 0.5 s,
// moves it to 1.5 s.
TEST(UILoadingPanel, ASecondDelayedHideReplacesTheFirstAndHidesOnce) {
    LoadingWorld world;
    world.loading.ShowContentLoading();
    world.loading.ShowGeneralLoading();
    world.loading.HideAllLoadingAfterDelay();
    world.headless.StepSeconds(0.5, FRAME_TENTH);
    world.loading.HideAllLoadingAfterDelay();

    world.headless.StepSeconds(0.9, FRAME_TENTH);
    EXPECT_TRUE(world.IsUp(LoadingBuilder::GENERAL_LOADING)) << "1.4 s: the first hide is gone";
    EXPECT_TRUE(world.IsUp(LoadingBuilder::CONTENT_LOADING));
    world.headless.Step(1, FRAME_TENTH);
    EXPECT_FALSE(world.IsUp(LoadingBuilder::GENERAL_LOADING)) << "1.5 s";
    EXPECT_FALSE(world.IsUp(LoadingBuilder::CONTENT_LOADING));

    // An overlay shown after the hide has run would vanish within these two seconds if the
    // replaced hide were still waiting.
    world.loading.ShowGeneralLoading();
    world.headless.StepSeconds(2, FRAME_TENTH);
    EXPECT_TRUE(world.IsUp(LoadingBuilder::GENERAL_LOADING)) << "no hide was left pending";
}

// `during` is the call made while a hide is pending. `cancels` tells whether the content overlay
// outlives the hide, `generalUp` whether the general one is up at the end.
struct PendingHideCase {
    std::string name;
    std::function<void(UILoadingPanel&)> during;
    bool cancels;
    bool generalUp;

    friend void PrintTo(const PendingHideCase& row, std::ostream* out) { *out << row.name; }
};

class UILoadingPanelPendingHide : public ::testing::TestWithParam<PendingHideCase> {};

TEST_P(UILoadingPanelPendingHide, OnlyShowingAnOverlayCancelsIt) {
    const PendingHideCase& row = GetParam();
    LoadingWorld world;
    // The content overlay is up before the hide is requested, so its state at the end tells
    // whether the hide ran.
    world.loading.ShowContentLoading();
    world.loading.HideAllLoadingAfterDelay();
    world.headless.StepSeconds(0.5, FRAME_TENTH);
    row.during(world.loading);

    world.headless.StepSeconds(2, FRAME_TENTH);
    EXPECT_EQ(world.IsUp(LoadingBuilder::CONTENT_LOADING), row.cancels)
            << "the overlay that was up stays up exactly when the hide is cancelled";
    EXPECT_EQ(world.IsUp(LoadingBuilder::GENERAL_LOADING), row.generalUp);
}

INSTANTIATE_TEST_SUITE_P(Calls, UILoadingPanelPendingHide,
                         ::testing::Values(PendingHideCase{"ShowGeneralLoading",
                                                           [](UILoadingPanel& loading) {
                                                               loading.ShowGeneralLoading();
                                                           },
                                                           true, true},
                                           PendingHideCase{"ShowContentLoading",
                                                           [](UILoadingPanel& loading) {
                                                               // Showing an overlay that is already up cancels the
                                                               // hide as well.
                                                               loading.ShowContentLoading();
                                                           },
                                                           true, false},
                                           PendingHideCase{"SetProgress",
                                                           [](UILoadingPanel& loading) {
                                                               // Progress leaves the hide pending, so the content
                                                               // overlay goes down; the general one was not shown
                                                               // in this row.
                                                               loading.SetProgress(1, Animate::No);
                                                           },
                                                           false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
