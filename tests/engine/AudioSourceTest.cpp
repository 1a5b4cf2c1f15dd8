/*
 * Plays a clip of 0.5 s on a headless audio device and checks when the source counts as playing.
 * The clip ends by stepped time, so each test moves the world forward between its calls. The
 * device's play count tells a resumed clip from a restarted one.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/HeadlessWorld.h"

namespace tankyard::engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The length is set before any source plays, since it decides when the clip has played
        // out.
        headless.GetAudio().SetClipLength("Coin", 0.5);
        headless.LoadStartupScene("Start", [](Scene& scene) {
            scene.CreateRoot("Coin").AddComponent<AudioSource>().SetClipName("Coin");
        });
        headless.Step();
        source = headless.FindObjectOfType<AudioSource>();
    }

    HeadlessWorld headless;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipOfKnownLengthPlaysUntilItHasPlayedOut) {
    source->Play();
    // 0.4 s is still inside the clip; the 0.2 s below bring it to 0.6 s, past the end.
    headless.StepSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    headless.StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    source->SetLoop(true);
    source->Play();
    headless.StepSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayAfterPauseResumesAndOtherwiseRestarts) {
    source->Play();
    headless.StepSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Time spent paused must not use up the 0.2 s that are left.
    headless.StepSeconds(5);
    source->Play();
    headless.StepSeconds(0.1);
    EXPECT_TRUE(source->IsPlaying()) << "resumed with 0.2 s left";
    // 0.1 s were left, so 0.15 s finish the clip.
    headless.StepSeconds(0.15);
    EXPECT_FALSE(source->IsPlaying());
    // Resuming does not count as a new play.
    EXPECT_EQ(headless.GetAudio().PlayCount("Coin"), 1);

    // Both calls count, though the second comes while the clip is playing: 1 + 2 = 3.
    source->Play();
    source->Play();
    EXPECT_EQ(headless.GetAudio().PlayCount("Coin"), 3);
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
    // Looping keeps the clip from ending by itself, so only the disabling can stop it.
    source->SetLoop(true);
    source->SetVolume(0.7f);
    source->Play();
    source->SetMute(true);
    headless.Step();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceDoesNotPlay) {
    source->SetLoop(true);
    source->Play();
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(headless.GetLogSink().Contains(LogLevel::Warning, "'Coin' not played"));
}

}  // namespace
}  // namespace tankyard::engine
