#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"

namespace tankyard {

// The background music and the named sound effects, with the two switches the settings window
// and the save work on. A source is addressed by the name of its scene object; the names the
// game plays are
//
//   "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound", "BoostUseSound",
//   "MoneyEarnSound", "WheelSpinSound", "WheelRewardSound"
//
// and each must be the name of one source in the sounds list. When it starts, the manager selects
// the first music track and plays it if music is on.
class AudioManager final : public engine::Component {
public:
    // The music tracks and the sound effects, set in the scene. The sources must live as long as
    // the manager; the first match of a name wins.
    void SetMusic(std::vector<engine::AudioSource*> music) { music_ = std::move(music); }
    void SetSounds(std::vector<engine::AudioSource*> sounds) { sounds_ = std::move(sounds); }

    // Plays the named effect when sound is on; otherwise does nothing, and nothing is replayed
    // when sound is switched on later.
    void PlaySound(std::string_view soundName);
    // Stops the selected track, selects the named one and plays it when music is on.
    void PlayMusic(std::string_view musicName);

    bool IsMusicOn() const { return isMusicOn_; }
    // Pauses the selected track when switched off and plays it on again when switched on.
    void SetIsMusicOn(bool isMusicOn);
    bool IsSoundOn() const { return isSoundOn_; }
    // Cuts off every effect that is playing, whichever way the switch goes.
    void SetIsSoundOn(bool isSoundOn);

    // The track selected last, or nullptr.
    engine::AudioSource* CurrentMusic() const { return currentMusic_; }

protected:
    void Start() override;

private:
    engine::AudioSource* FindSource(const std::vector<engine::AudioSource*>& sources,
                                    std::string_view name, std::string_view kind) const;

    std::vector<engine::AudioSource*> music_;
    std::vector<engine::AudioSource*> sounds_;
    engine::AudioSource* currentMusic_ = nullptr;
    bool isMusicOn_ = true;
    bool isSoundOn_ = true;
};

}  // namespace tankyard
