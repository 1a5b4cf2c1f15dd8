#pragma once

#include <map>
#include <string>

#include "engine/AudioOutput.h"

namespace tankyard::engine {

// Plays nothing but keeps the state of every voice, so headless runs and tests can see what
// would sound. A voice of a clip with a known length stops by itself once that much engine time
// has passed (unless it loops); with an unknown length it plays until stopped.
class NullAudioOutput final : public AudioOutput {
public:
    void SetClipLength(const std::string& clipName, double seconds);

    VoiceId Play(const std::string& clipName, bool loop, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void AdvanceFrame(double deltaSeconds) override;

    // The clip of the most recent Play, or "" when nothing was played yet.
    const std::string& LastPlayedClip() const { return lastPlayedClip_; }
    int PlayCount(const std::string& clipName) const;
    float Volume(VoiceId voice) const;

private:
    struct Voice {
        std::string clipName;
        bool loop = false;
        bool paused = false;
        float volume = 1.0f;
        double playedSeconds = 0;
    };

    std::map<std::string, double, std::less<>> clipLengths_;
    std::map<VoiceId, Voice> voices_;
    std::map<std::string, int, std::less<>> playCounts_;
    std::string lastPlayedClip_;
    VoiceId lastVoice_ = 0;
};

}  // namespace tankyard::engine
