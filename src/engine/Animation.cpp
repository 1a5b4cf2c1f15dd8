/*
 * Advances a playback time by the engine's frame delta while playing, and either wraps or stops it
 * at the clip's end.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace tankyard::engine {

void Animation::SetClipLength(double seconds) {
    clipLength_ = std::max(seconds, 0.0);
}

void Animation::Play() {
    if (playbackTime_ >= clipLength_) {
        playbackTime_ = 0;
    }
    playing_ = true;
}

void Animation::Stop() {
    playing_ = false;
    playbackTime_ = 0;
}

double Animation::NormalizedTime() const {
    return clipLength_ > 0 ? playbackTime_ / clipLength_ : 1.0;
}

void Animation::OnEnable() {
    if (playAutomatically_) {
        // Play alone would resume a clip that was disabled partway.
        Rewind();
        Play();
    }
}

void Animation::Update() {
    if (!playing_) {
        return;
    }
    playbackTime_ += GetWorld().GetTime().DeltaSeconds();
    if (playbackTime_ < clipLength_) {
        return;
    }
    if (loop_ && clipLength_ > 0) {
        // Keeps the overshoot so loops do not drift: 0.9 in a clip of 0.8 continues at 0.1.
        playbackTime_ = std::fmod(playbackTime_, clipLength_);
    } else {
        playbackTime_ = clipLength_;
        playing_ = false;
    }
}

}  // namespace tankyard::engine
