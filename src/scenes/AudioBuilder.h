#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "services/AudioManager.h"

namespace tankyard {

// The name of the scene root BuildAudio makes.
inline constexpr std::string_view AUDIO_ROOT = "Audio";

// The scene root with the AudioManager and one child AudioSource per clip, named after it: the
// looping track "HubMusic" and every sound effect the game plays ("BuyUpgradeSound", ...).
AudioManager& BuildAudio(engine::Scene& scene);

}  // namespace tankyard
