/*
 * Simulates playback with maps alone: Play adds a voice, the control methods edit it, and
 * AdvanceFrame adds time and erases what has played out. A voice exists exactly as long as its
 * entry in voices_, so calls with the id of a stopped or ended voice find nothing and do nothing.
 */
#include "engine/NullAudioOutput.h"

#include <iterator>

namespace tankyard::engine {

void NullAudioOutput::SetClipLength(const std::string& clipName, double seconds) {
    clipLengths_[clipName] = seconds;
}

VoiceId NullAudioOutput::Play(const std::string& clipName, bool loop, float volume) {
    // Counting starts at 1, so 0 is not handed out as the first id.
    const VoiceId voice = ++lastVoice_;
    voices_[voice] = Voice{clipName, loop, false, volume, 0};
    ++playCounts_[clipName];
    lastPlayedClip_ = clipName;
    return voice;
}

void NullAudioOutput::Pause(VoiceId voice) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = true;
    }
}

void NullAudioOutput::Resume(VoiceId voice) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = false;
    }
}

void NullAudioOutput::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void NullAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

bool NullAudioOutput::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    // A paused voice keeps its entry but reports false here.
    return it != voices_.end() && !it->second.paused;
}

void NullAudioOutput::AdvanceFrame(double deltaSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.paused) {
            voice.playedSeconds += deltaSeconds;
        }
        const auto length = clipLengths_.find(voice.clipName);
        // With a length of 1.0 and steps of 0.4, a voice ends in the third call, at 1.2.
        const bool playedOut = !voice.loop && length != clipLengths_.end() &&
                               voice.playedSeconds >= length->second;
        // erase returns the following iterator; stepping from an erased one would be undefined.
        it = playedOut ? voices_.erase(it) : std::next(it);
    }
}

int NullAudioOutput::PlayCount(const std::string& clipName) const {
    const auto it = playCounts_.find(clipName);
    return it == playCounts_.end() ? 0 : it->second;
}

float NullAudioOutput::Volume(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace tankyard::engine
