/*
 * Keeps the audio switches and the manager in step in both directions. Clicks travel from a toggle
 * through its listener to the AudioManager, and every Update of a wired window copies the
 * manager's state back to the toggles and the on and off objects. The displayed state therefore
 * comes from the manager alone.
 */
#include "ui/settings/UISettings.h"

#include "engine/Wiring.h"

namespace tankyard {

void UISettings::Start() {
    // Checked before binding, since the Listen calls below dereference both toggles.
    wired_ = IsWiredUp();
    if (!wired_) {
        return;
    }
    Listen(musicToggle_->onValueChanged, &UISettings::OnMusicToggleChanged);
    Listen(soundToggle_->onValueChanged, &UISettings::OnSoundToggleChanged);
}

bool UISettings::IsWiredUp() const {
    using engine::IsWired;
    return IsWired(*this, audioManager_,
                   "the AudioManager: build the audio object first and hand it to BuildSettings") &&
           IsWired(*this, musicToggle_.Get(),
                   "the music toggle: build the window with BuildSettings") &&
           IsWired(*this, soundToggle_.Get(),
                   "the sound toggle: build the window with BuildSettings") &&
           IsWired(*this, musicOnRoot_,
                   "the music switch's \"on\" object: build the window with BuildSettings") &&
           IsWired(*this, musicOffRoot_,
                   "the music switch's \"off\" object: build the window with BuildSettings") &&
           IsWired(*this, soundOnRoot_,
                   "the sound switch's \"on\" object: build the window with BuildSettings") &&
           IsWired(*this, soundOffRoot_,
                   "the sound switch's \"off\" object: build the window with BuildSettings");
}

// The toggles follow the manager too, so that their next click always flips its switch.
void UISettings::Update() {
    if (wired_) {
        ShowSwitches();
    }
}

void UISettings::OnMusicToggleChanged(bool isOn) {
    // Only the manager is changed here; the on and off objects follow at the next Update.
    audioManager_->SetIsMusicOn(isOn);
}

void UISettings::OnSoundToggleChanged(bool isOn) {
    audioManager_->SetIsSoundOn(isOn);
}

void UISettings::ShowSwitches() {
    const bool isMusicOn = audioManager_->IsMusicOn();
    const bool isSoundOn = audioManager_->IsSoundOn();
    musicOnRoot_->SetActive(isMusicOn);
    musicOffRoot_->SetActive(!isMusicOn);
    soundOnRoot_->SetActive(isSoundOn);
    soundOffRoot_->SetActive(!isSoundOn);
    // Setting without notifying keeps this copy from calling OnMusicToggleChanged and
    // OnSoundToggleChanged, which would write the value straight back to the manager.
    musicToggle_->SetIsOnWithoutNotify(isMusicOn);
    soundToggle_->SetIsOnWithoutNotify(isSoundOn);
}

}  // namespace tankyard
