/*
 * Plays one selected music track and the named sound effects, looking both up by scene object name
 * through FindSource. The selected track is kept apart from the music switch, so a track chosen
 * while music is off starts once the switch goes on. A name that is not found is logged and plays
 * nothing.
 */
#include "services/AudioManager.h"

#include <string>

#include "engine/World.h"

namespace tankyard {

namespace {

constexpr std::string_view LOG_PREFIX = "AudioManager :: ";

}  // namespace

void AudioManager::Start() {
    if (music_.empty()) {
        GetWorld().GetLog().Error(std::string(LOG_PREFIX) + "No music track is set in the scene.");
        return;
    }
    PlayMusic(music_.front()->GetGameObject().Name());
}

void AudioManager::PlaySound(std::string_view soundName) {
    if (!isSoundOn_) {
        return;
    }
    if (engine::AudioSource* sound = FindSource(sounds_, soundName, "sound")) {
        sound->Play();
    }
}

void AudioManager::PlayMusic(std::string_view musicName) {
    // The old track stops before the new one is looked up, so two tracks never overlap, and an
    // unknown name leaves silence with nothing selected.
    if (currentMusic_ != nullptr) {
        currentMusic_->Stop();
    }
    currentMusic_ = FindSource(music_, musicName, "music track");
    if (currentMusic_ != nullptr && isMusicOn_) {
        currentMusic_->Play();
    }
}

void AudioManager::SetIsMusicOn(bool isMusicOn) {
    isMusicOn_ = isMusicOn;
    if (currentMusic_ == nullptr) {
        return;
    }
    if (isMusicOn) {
        currentMusic_->Play();
    } else {
        // Pausing, unlike stopping, keeps the position from which Play goes on.
        currentMusic_->Pause();
    }
}

void AudioManager::SetIsSoundOn(bool isSoundOn) {
    isSoundOn_ = isSoundOn;
    for (engine::AudioSource* sound : sounds_) {
        sound->Stop();
    }
}

engine::AudioSource* AudioManager::FindSource(const std::vector<engine::AudioSource*>& sources,
                                              std::string_view name, std::string_view kind) const {
    for (engine::AudioSource* source : sources) {
        if (source->GetGameObject().Name() == name) {
            return source;
        }
    }
    // Every name the game plays is part of the scene, so a miss is a set-up fault to fix there.
    GetWorld().GetLog().Error(std::string(LOG_PREFIX) + "No " + std::string(kind) + " named '" +
                              std::string(name) + "' is set in the scene.");
    return nullptr;
}

}  // namespace tankyard
