/*
 * Plays clips through a MixerAudioOutput opened on SDL's dummy driver and checks what its voice
 * ids report and control. The fixture opens the output with a captured log and adds one effect
 * clip and one music clip, both ten seconds long. The tests then follow ids through pausing,
 * stopping, unknown clips, reused channels and more effects than there are channels.
 */
#include "desktop/MixerAudioOutput.h"

#include "engine/MemoryLogSink.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include <SDL.h>

namespace tankyard {
namespace {

// The mixer on SDL's dummy driver, which plays in real time to nowhere, so voices stay
// playing for as long as a test looks at them.
class MixerAudioOutputTest : public testing::Test {
protected:
    MixerAudioOutputTest() {
        // SDL reads this variable when audio starts, so it must be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        log.AddSink(sink);
        output = MixerAudioOutput::Open(log, {0.5F, 1.0F});
        // 441000 samples at a rate of 44100 last ten seconds, far longer than a test needs, so no
        // voice ends by itself during the checks.
        const std::vector<float> tenSeconds(44100 * 10, 0.25F);
        output->AddClip("Long", MixerAudioOutput::ClipKind::Effect, tenSeconds, 44100);
        output->AddClip("Loop", MixerAudioOutput::ClipKind::Music, tenSeconds, 44100);
    }

    ~MixerAudioOutputTest() override {
        // Members are destroyed only after this body, so without the reset the output would be
        // torn down after SDL_Quit.
        output.reset();
        SDL_Quit();
    }

    engine::Log log;
    std::shared_ptr<engine::MemoryLogSink> sink = std::make_shared<engine::MemoryLogSink>();
    std::unique_ptr<MixerAudioOutput> output;
};

TEST_F(MixerAudioOutputTest, VoicesPauseResumeAndStop) {
    ASSERT_NE(output, nullptr);
    const auto voice = output->Play("Long", false, 1.0F);
    EXPECT_TRUE(output->IsPlaying(voice));
    output->Pause(voice);
    EXPECT_FALSE(output->IsPlaying(voice));
    output->Resume(voice);
    EXPECT_TRUE(output->IsPlaying(voice));
    output->Stop(voice);
    EXPECT_FALSE(output->IsPlaying(voice));
    // Calls on a stopped voice do nothing.
    output->Resume(voice);
    EXPECT_FALSE(output->IsPlaying(voice));
}

TEST_F(MixerAudioOutputTest, UnknownClipIsLoggedAndNeverPlays) {
    ASSERT_NE(output, nullptr);
    const auto voice = output->Play("NoSuchClip", false, 1.0F);
    // Even a clip that can't play gets a non-zero id, which callers can pass on like any other.
    EXPECT_NE(voice, 0U);
    EXPECT_FALSE(output->IsPlaying(voice));
    EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning, "NoSuchClip"));
}

TEST_F(MixerAudioOutputTest, AnOldVoiceNeverReachesTheChannelsNextVoice) {
    ASSERT_NE(output, nullptr);
    const auto first = output->Play("Long", false, 1.0F);
    output->Stop(first);
    const auto second = output->Play("Long", false, 1.0F);
    // These calls come after the second voice has started, when it may hold the channel the first
    // one left.
    output->Stop(first);
    output->Pause(first);
    EXPECT_FALSE(output->IsPlaying(first));
    EXPECT_TRUE(output->IsPlaying(second));
}

TEST_F(MixerAudioOutputTest, VoicesBeyondTheChannelsStaySilentAndTheMusicPlaysOn) {
    ASSERT_NE(output, nullptr);
    const auto music = output->Play("Loop", true, 1.0F);
    std::vector<engine::VoiceId> effects;
    for (int i = 0; i < 40; ++i) {
        effects.push_back(output->Play("Long", false, 1.0F));
    }
    std::set<engine::VoiceId> distinct(effects.begin(), effects.end());
    distinct.insert(music);
    // All 41 ids must differ, including those of effects that found no channel.
    EXPECT_EQ(distinct.size(), effects.size() + 1);
    int playing = 0;
    for (const auto voice : effects) {
        playing += output->IsPlaying(voice) ? 1 : 0;
    }
    EXPECT_GT(playing, 0);
    EXPECT_LT(playing, 40);
    for (const auto voice : effects) {
        // The list includes voices that never got a channel; stopping them must not reach the
        // music.
        output->Stop(voice);
    }
    EXPECT_TRUE(output->IsPlaying(music));
}

}  // namespace
}  // namespace tankyard
