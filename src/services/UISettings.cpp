#include "services/UISettings.h"

namespace tankyard {

void UISettings::Start() {
    musicToggle_->onValueChanged.Add(this, &UISettings::OnMusicToggleChanged);
    soundToggle_->onValueChanged.Add(this, &UISettings::OnSoundToggleChanged);
}

// The toggles follow the manager too, so that their next click always flips its switch.
void UISettings::Update() {
    ShowSwitches();
}

void UISettings::OnDestroy() {
    if (musicToggle_) {
        musicToggle_->onValueChanged.Remove(this, &UISettings::OnMusicToggleChanged);
    }
    if (soundToggle_) {
        soundToggle_->onValueChanged.Remove(this, &UISettings::OnSoundToggleChanged);
    }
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
    musicToggle_->SetIsOnWithoutNotify(isMusicOn);
    soundToggle_->SetIsOnWithoutNotify(isSoundOn);
}

}  // namespace tankyard
