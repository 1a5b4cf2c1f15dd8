/*
 * Turns play, pause and stop requests into calls on the world's audio output, keyed by the voice
 * id that Play got back from it. While that id is 0 there is no voice to adjust, so volume and
 * mute are only stored for the next Play.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/World.h"

namespace tankyard::engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) {
        GetWorld().GetAudioOutput().SetVolume(voice_, OutputVolume());
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ != 0) {
        GetWorld().GetAudioOutput().SetVolume(voice_, OutputVolume());
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        if (IsInWorld()) {
            GetWorld().GetLog().Warning("AudioSource on '" + GetGameObject().Name() +
                                        "' is not active and enabled; '" + clipName_ +
                                        "' not played");
        }
        return;
    }
    AudioOutput& output = GetWorld().GetAudioOutput();
    // Resuming keeps the old voice, so a clip name or loop flag changed during the pause waits for
    // a fresh start.
    if (paused_ && voice_ != 0) {
        paused_ = false;
        output.Resume(voice_);
        return;
    }
    // The id stays non-zero after a clip has played out, so this may stop a voice that already
    // ended.
    if (voice_ != 0) {
        output.Stop(voice_);
    }
    paused_ = false;
    voice_ = output.Play(clipName_, loop_, OutputVolume());
}

void AudioSource::Pause() {
    if (voice_ != 0 && !paused_) {
        paused_ = true;
        GetWorld().GetAudioOutput().Pause(voice_);
    }
}

void AudioSource::Stop() {
    if (voice_ != 0) {
        GetWorld().GetAudioOutput().Stop(voice_);
        voice_ = 0;
    }
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && !paused_ && GetWorld().GetAudioOutput().IsPlaying(voice_);
}

}  // namespace tankyard::engine
