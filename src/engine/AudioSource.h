#pragma once

#include <string>

#include "engine/AudioOutput.h"
#include "engine/Component.h"

namespace tankyard::engine {

// Plays one clip through the world's AudioOutput. A muted source keeps playing silently.
// Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
    const std::string& ClipName() const { return clipName_; }
    void SetClipName(std::string clipName) { clipName_ = std::move(clipName); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Resumes a paused clip; otherwise starts the clip from its beginning, cutting off the current
    // playback. A source that is not active and enabled does not play (a warning is logged).
    void Play();
    void Pause();
    void Stop();
    // Playing and not paused; a clip that does not loop stops being played when it has played out.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    float OutputVolume() const { return mute_ ? 0.0f : volume_; }

    std::string clipName_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
};

}  // namespace tankyard::engine
