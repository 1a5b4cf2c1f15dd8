#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Toggle.h"
#include "services/AudioManager.h"

namespace tankyard {

// The settings window: a music and a sound toggle that switch the AudioManager, and for each
// switch an "on" and an "off" object that show its state. The window shows the manager's state
// every frame, so a switch changed elsewhere (by loading a saved game) appears in the next frame;
// the save itself reads the switches from the manager.
class UISettings final : public engine::Component {
public:
    // All set by BuildSettings before the window starts; the objects and the manager must live
    // as long as the window.
    void SetAudioManager(AudioManager* audioManager) { audioManager_ = audioManager; }
    void SetMusicOnRoot(engine::GameObject* musicOnRoot) { musicOnRoot_ = musicOnRoot; }
    void SetMusicOffRoot(engine::GameObject* musicOffRoot) { musicOffRoot_ = musicOffRoot; }
    void SetSoundOnRoot(engine::GameObject* soundOnRoot) { soundOnRoot_ = soundOnRoot; }
    void SetSoundOffRoot(engine::GameObject* soundOffRoot) { soundOffRoot_ = soundOffRoot; }
    // The toggles are bound when the window starts and unbound when it is destroyed.
    void SetMusicToggle(engine::Toggle* musicToggle) { musicToggle_ = musicToggle; }
    void SetSoundToggle(engine::Toggle* soundToggle) { soundToggle_ = soundToggle; }

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool IsWiredUp() const;
    void OnMusicToggleChanged(bool isOn);
    void OnSoundToggleChanged(bool isOn);
    void ShowSwitches();

    AudioManager* audioManager_ = nullptr;
    engine::GameObject* musicOnRoot_ = nullptr;
    engine::GameObject* musicOffRoot_ = nullptr;
    engine::GameObject* soundOnRoot_ = nullptr;
    engine::GameObject* soundOffRoot_ = nullptr;
    engine::ObjectRef<engine::Toggle> musicToggle_;
    engine::ObjectRef<engine::Toggle> soundToggle_;
    // Whether Start found every reference; a release build keeps the window inert without them.
    bool wired_ = false;
};

}  // namespace tankyard
