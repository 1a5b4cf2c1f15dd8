#include "ui/camera/RotatePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "CameraWorld.h"
#include "engine/ui/PointerEventData.h"
#include "support/ErrorLog.h"
#include "ui/camera/CameraPaths.h"

namespace tankyard {
namespace {

using testing::CameraWorld;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
// At 60 frames per second the panel's default dampening of 30 takes half a degree off each
// frame's step.
constexpr float STEP_LOSS_PER_FRAME = RotatePanel::DEFAULT_AFTER_EFFECT_DAMPENING / 60.0f;

// The turn of each frame until the inertia has ended, and whether it ended.
struct Inertia {
    std::vector<float> steps;
    bool ended = false;
};

// The turn from one yaw to another, the short way round: the yaw wraps at a full turn.
float Turned(float before, float after) {
    const float turn = std::remainder(after - before, 360.0f);
    return turn == -180.0f ? 180.0f : turn;
}

Inertia FollowInertia(CameraWorld& yard, int maxFrames = 120) {
    Inertia inertia;
    for (int frame = 0; frame < maxFrames && yard.panel->IsAfterRotateEffectRunning(); ++frame) {
        const float before = yard.camera->Rx();
        yard.headless.Step();
        inertia.steps.push_back(Turned(before, yard.camera->Rx()));
    }
    inertia.ended = !yard.panel->IsAfterRotateEffectRunning();
    return inertia;
}

// Each step is the one before less the dampening's share of a frame, and the last one is none
// at all: the view slows down evenly and never turns back.
void ExpectEvenSlowDown(const Inertia& inertia, float firstStep, const char* name) {
    ASSERT_TRUE(inertia.ended) << name;
    ASSERT_FALSE(inertia.steps.empty()) << name;
    EXPECT_NEAR(inertia.steps.front(), firstStep, 1e-3f) << name;
    for (std::size_t frame = 1; frame < inertia.steps.size(); ++frame) {
        EXPECT_NEAR(inertia.steps[frame - 1] - inertia.steps[frame],
                    std::min(STEP_LOSS_PER_FRAME, inertia.steps[frame - 1]), 1e-3f)
                << name << ", frame " << frame;
        EXPECT_GE(inertia.steps[frame], 0.0f) << name << ", frame " << frame;
    }
    EXPECT_FLOAT_EQ(inertia.steps.back(), 0.0f) << name;
}

// The small yard's view is turned 30 degrees and looks 20 degrees down; screen offsets have y
// pointing down, so a negative y is a drag upward.
TEST(RotatePanelDrag, TurnsTheViewOneDegreePerPixelOfTheDrag) {
    const struct {
        const char* name;
        glm::vec2 offset;
        float rx;
        float ry;
    } cases[] = {
            {"30 to the right", {30, 0}, 60, 20},
            {"25 to the left and 15 down", {-25, 15}, 5, 35},
            {"12 up lowers the view", {0, -12}, 30, 8},
            {"40 up stops level", {0, -40}, 30, 0},
            {"100 down stops nearly straight down", {0, 100}, 30, 89},
            {"8, a tap rather than a drag", {8, 0}, 30, 20},
    };
    for (const auto& [name, offset, rx, ry] : cases) {
        CameraWorld yard;
        yard.automation.DragBy(CameraPaths::ROTATE_PANEL, offset);
        // The inertia takes its first step in the frame after the release.
        EXPECT_FLOAT_EQ(yard.camera->Rx(), rx) << name;
        EXPECT_FLOAT_EQ(yard.camera->Ry(), ry) << name;
    }
}

TEST(RotatePanelInertia, GoesOnWithTheLastStepCappedAndSlowsDownEvenly) {
    const struct {
        const char* name;
        glm::vec2 offset;
        int moves;
        float firstStep;
    } cases[] = {
            // Moves of 7.25 pixels; the first step has lost a frame's dampening.
            {"a slow drag", {29, 0}, 4, 7.25f - STEP_LOSS_PER_FRAME},
            // Moves of 150 pixels, capped at 10.
            {"a fast flick", {300, 0}, 2, 10 - STEP_LOSS_PER_FRAME},
            {"a flick to the left", {-300, 0}, 2, -(10 - STEP_LOSS_PER_FRAME)},
    };
    for (const auto& [name, offset, moves, firstStep] : cases) {
        CameraWorld yard;
        yard.automation.DragBy(CameraPaths::ROTATE_PANEL, offset, moves);
        Inertia inertia = FollowInertia(yard);
        if (firstStep < 0) {
            for (float& step : inertia.steps) {
                step = -step;
            }
        }
        ExpectEvenSlowDown(inertia, std::abs(firstStep), name);
    }
}

TEST(RotatePanelInertia, RefusesADampeningThatWouldNeverStopIt) {
    for (const float dampening : {0.0f, -5.0f, NOT_A_NUMBER}) {
        CameraWorld yard;
        ExpectErrorLog("RotatePanel :: refused afterEffectDampening");
        yard.panel->SetAfterEffectDampening(dampening);
        EXPECT_FLOAT_EQ(yard.panel->AfterEffectDampening(),
                        RotatePanel::DEFAULT_AFTER_EFFECT_DAMPENING);
        yard.automation.DragBy(CameraPaths::ROTATE_PANEL, {300, 0}, 2);
        ExpectEvenSlowDown(FollowInertia(yard), 10 - STEP_LOSS_PER_FRAME, "after the refusal");
    }
}

TEST(RotatePanelInertia, ANoMaximumTurnsItOff) {
    CameraWorld yard;
    yard.panel->SetAfterEffectMaxLength(0);
    yard.automation.DragBy(CameraPaths::ROTATE_PANEL, {300, 0}, 2);
    yard.headless.Step(10);
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 330);
    EXPECT_FALSE(yard.panel->IsAfterRotateEffectRunning());
}

TEST(RotatePanelInertia, ANewDragReplacesTheRunningInertia) {
    CameraWorld yard;
    yard.automation.DragBy(CameraPaths::ROTATE_PANEL, {300, 0}, 2);
    yard.headless.Step(3);
    // A slow drag to the left: had the fast inertia gone on, the next step would turn right.
    yard.automation.DragBy(CameraPaths::ROTATE_PANEL, {-30, 0}, 4);
    Inertia inertia = FollowInertia(yard);
    for (float& step : inertia.steps) {
        step = -step;
    }
    ExpectEvenSlowDown(inertia, 7.5f - STEP_LOSS_PER_FRAME, "the second inertia alone");
}

TEST(RotatePanelInertia, DoesNothingDuringAGlideAndGoesOnOnceItEnds) {
    CameraWorld yard;
    // Six frames of glide; the inertia of a fast flick lasts twenty.
    yard.camera->SetTweenDuration(0.1f);
    yard.camera->SetHomeView(true);
    yard.automation.DragBy(CameraPaths::ROTATE_PANEL, {300, 0}, 2);
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 30) << "the drag during the glide";
    while (yard.camera->IsTweening()) {
        EXPECT_FLOAT_EQ(yard.camera->Rx(), 30) << "the inertia during the glide";
        yard.headless.Step();
    }
    ASSERT_TRUE(yard.panel->IsAfterRotateEffectRunning());
    yard.headless.Step();
    EXPECT_GT(yard.camera->Rx(), 30) << "the inertia after the glide";
}

engine::PointerEventData At(glm::vec2 position, int pointer = 0) {
    return {.pointerId = pointer, .position = position, .pressPosition = position};
}

engine::PointerEventData MovedTo(glm::vec2 press, glm::vec2 position, int pointer = 0) {
    return {.pointerId = pointer, .position = position, .pressPosition = press};
}

TEST(RotatePanelDrag, IgnoresNonFinitePositions) {
    const glm::vec2 press(200, 300);
    const glm::vec2 broken(NOT_A_NUMBER, 300);
    const struct {
        const char* name;
        glm::vec2 pressedAt;
        std::vector<glm::vec2> moves;
        float rx;
    } cases[] = {
            {"a broken move in between", press, {{210, 300}, broken, {230, 300}}, 60},
            {"a broken press: measured from the first good move",
             broken,
             {{210, 300}, {230, 300}},
             50},
    };
    for (const auto& [name, pressedAt, moves, rx] : cases) {
        CameraWorld yard;
        yard.panel->OnBeginDrag(MovedTo(pressedAt, pressedAt));
        for (const glm::vec2 move : moves) {
            yard.panel->OnDrag(MovedTo(pressedAt, move));
        }
        EXPECT_FLOAT_EQ(yard.camera->Rx(), rx) << name;
        EXPECT_FLOAT_EQ(yard.camera->Ry(), 20) << name;
    }
}

TEST(RotatePanelDrag, FollowsOnlyThePointerThatBeganTheDrag) {
    CameraWorld yard;
    RotatePanel& panel = *yard.panel;
    panel.OnBeginDrag(At({100, 100}, 1));
    panel.OnBeginDrag(At({300, 300}, 2));
    panel.OnDrag(MovedTo({300, 300}, {340, 300}, 2));
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 30) << "the second finger";
    panel.OnDrag(MovedTo({100, 100}, {110, 100}, 1));
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 40) << "the first finger";
    panel.OnEndDrag(At({340, 300}, 2));
    EXPECT_FALSE(panel.IsAfterRotateEffectRunning()) << "the second finger lifted";
    panel.OnEndDrag(At({110, 100}, 1));
    EXPECT_TRUE(panel.IsAfterRotateEffectRunning()) << "the first finger lifted";
}

// A panel switched off during a drag never hears its end; switched on again, it must not wait
// for it before taking the next drag.
TEST(RotatePanelDrag, ForgetsADragWhoseEndItMissedWhileDisabled) {
    CameraWorld yard;
    RotatePanel& panel = *yard.panel;
    panel.OnBeginDrag(At({100, 100}, 1));
    panel.SetEnabled(false);
    panel.SetEnabled(true);
    panel.OnBeginDrag(At({200, 100}, 0));
    panel.OnDrag(MovedTo({200, 100}, {215, 100}, 0));
    EXPECT_FLOAT_EQ(yard.camera->Rx(), 45);
}

}  // namespace
}  // namespace tankyard
