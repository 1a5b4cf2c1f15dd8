#pragma once

#include "engine/AudioOutput.h"
#include "engine/Log.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tankyard {

// The engine's audio output on SDL_mixer. Clips are added by name as mono float samples and
// converted once to the device's format. Without a sound device SDL's dummy driver stands in,
// so the game runs (silently) on machines without audio.
class MixerAudioOutput final : public engine::AudioOutput {
public:
    enum class ClipKind { Music, Effect };

    struct Volumes {
        float music = 1.0F;
        float effects = 1.0F;
    };

    // Opens the sound device, or the dummy one; empty when SDL's audio cannot start at all.
    static std::unique_ptr<MixerAudioOutput> Open(engine::Log& log, Volumes volumes);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    void AddClip(const std::string& name, ClipKind kind, const std::vector<float>& samples,
                 int sampleRate);

    engine::VoiceId Play(const std::string& clipName, bool loop, float volume) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    bool IsPlaying(engine::VoiceId voice) const override;

private:
    struct Clip {
        ClipKind kind;
        std::vector<std::uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };

    struct Voice {
        int channel;
        ClipKind kind;
    };

    MixerAudioOutput(engine::Log& log, Volumes volumes);

    // The mixer channel still playing this voice, or -1 once the channel went to another.
    int ChannelOf(engine::VoiceId voice) const;
    int MixerVolume(ClipKind kind, float volume) const;

    engine::Log& log;
    Volumes volumes;
    std::map<std::string, Clip, std::less<>> clips;
    std::map<engine::VoiceId, Voice> voices;
    std::vector<engine::VoiceId> channelVoices;
    engine::VoiceId lastVoice = 0;
};

}  // namespace tankyard
