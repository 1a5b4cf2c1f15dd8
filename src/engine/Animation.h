#pragma once

#include "engine/Component.h"

namespace tankyard::engine {

// Plays one clip of a given length in engine time; the desktop samples the clip at
// PlaybackTime. A clip that does not loop stops at its end and stays there.
class Animation : public Component {
public:
    double ClipLength() const { return clipLength_; }
    // Negative lengths count as 0.
    void SetClipLength(double seconds);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // When set, the clip plays from its start each time the component is enabled.
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool playAutomatically) { playAutomatically_ = playAutomatically; }

    // Plays on from the current time, or from the start when the clip has played out.
    void Play();
    // Stops and rewinds.
    void Stop();
    void Rewind() { playbackTime_ = 0; }
    bool IsPlaying() const { return playing_; }
    double PlaybackTime() const { return playbackTime_; }
    // PlaybackTime as a fraction of the clip length; always 1 for a clip of length 0.
    double NormalizedTime() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    double clipLength_ = 0;
    bool loop_ = false;
    bool playAutomatically_ = true;
    bool playing_ = false;
    double playbackTime_ = 0;
};

}  // namespace tankyard::engine
