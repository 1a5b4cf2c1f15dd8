/*
 * Keeps the audio toggles and the audio manager in step. A click reaches the manager through the
 * change handlers, and every update copies the manager's switches back to the toggles and to the
 * on and off objects.
 */
#include "services/UISettings.h"

namespace tankyard {

void UISettings::Start() {
    Listen(musicToggle_->onValueChanged, &UISettings::OnMusicToggleChanged);
    Listen(soundToggle_->onValueChanged, &UISettings::OnSoundToggleChanged);
}

// The toggles follow the manager too, so that their next click always flips its switch.
void UISettings::Update() {
    ShowSwitches();
}

void UISettings::OnMusicToggleChanged(bool isOn) {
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
    // Set without notifying, so that this copy does not come back through the change handlers like
    // a click.
    musicToggle_->SetIsOnWithoutNotify(isMusicOn);
    soundToggle_->SetIsOnWithoutNotify(isSoundOn);
}

}  // namespace tankyard
