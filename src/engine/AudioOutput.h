#pragma once

#include <cstdint>
#include <string>

namespace tankyard::engine {

// Identifies one playback on an AudioOutput; 0 is never handed out.
using VoiceId = std::uint64_t;

// Where AudioSource components send their sound. The desktop implements it with its mixer;
// headless runs use NullAudioOutput. Calls with an unknown or ended voice do nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts the named clip from its beginning.
    virtual VoiceId Play(const std::string& clipName, bool loop, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // True from Play until Stop or, for a clip that does not loop, until it has played out.
    // A paused voice is not playing.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Called once per frame with the frame's engine delta, for outputs that keep time themselves.
    virtual void AdvanceFrame(double /*deltaSeconds*/) {}
};

}  // namespace tankyard::engine
