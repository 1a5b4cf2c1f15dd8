/*
 * Steps a one-second clip through a headless world and checks where its playback stands after
 * running out, looping, rewinding, stopping and being reactivated. The fixture never calls Play:
 * loading the scene enables the component, and that starts it.
 */
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "engine/HeadlessWorld.h"

namespace tankyard::engine {
namespace {

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless.LoadStartupScene("Start", [](Scene& scene) {
            scene.CreateRoot("Reward").AddComponent<Animation>().SetClipLength(1.0);
        });
        animation = headless.FindObjectOfType<Animation>();
    }

    HeadlessWorld headless;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlaysOnEnableAndStopsAtTheEndOfTheClip) {
    EXPECT_TRUE(animation->IsPlaying());
    headless.StepSeconds(0.5, 0.1);
    EXPECT_DOUBLE_EQ(animation->NormalizedTime(), 0.5);
    // 0.5 s and 0.6 s make 1.1 s, past the clip's end, so the time must be held at 1.0.
    headless.StepSeconds(0.6, 0.1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_DOUBLE_EQ(animation->PlaybackTime(), 1.0);
}

TEST_F(AnimationTest, LoopingClipWrapsAround) {
    animation->SetLoop(true);
    // 1.25 s less one full clip leaves 0.25. Quarter seconds are exact in binary, so no rounding
    // creeps in.
    headless.StepSeconds(1.25, 0.25);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_DOUBLE_EQ(animation->PlaybackTime(), 0.25);
}

TEST_F(AnimationTest, RewindAndStopReturnToTheStart) {
    // Runs the clip out first, so that Play has to start a finished animation again.
    headless.StepSeconds(2, 0.5);
    animation->Rewind();
    animation->Play();
    headless.StepSeconds(0.5, 0.5);
    EXPECT_DOUBLE_EQ(animation->PlaybackTime(), 0.5);

    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_DOUBLE_EQ(animation->PlaybackTime(), 0.0);
}

TEST_F(AnimationTest, ReactivationReplaysFromTheStart) {
    headless.StepSeconds(2, 0.5);
    animation->GetGameObject().SetActive(false);
    animation->GetGameObject().SetActive(true);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_DOUBLE_EQ(animation->PlaybackTime(), 0.0);
}

}  // namespace
}  // namespace tankyard::engine
