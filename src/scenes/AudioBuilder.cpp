/*
 * Builds the scene's audio: a root with the manager, and under it a child with its own source for
 * the music track and for each sound effect. The sources are made first and then handed to the
 * manager, which the caller gets back to wire to other parts.
 */
#include "scenes/AudioBuilder.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"

namespace tankyard {

namespace {

constexpr std::string_view MUSIC_TRACK = "HubMusic";
constexpr std::array<std::string_view, 7> SOUNDS = {
        "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound",  "BoostUseSound",
        "MoneyEarnSound",  "WheelSpinSound",          "WheelRewardSound",
};

enum class Loop { No, Yes };

// The clip name serves twice, as the child's name and as the source's clip.
engine::AudioSource* AddSource(engine::GameObject& root, std::string_view clip, Loop loop) {
    auto& source = root.CreateChild(std::string(clip)).AddComponent<engine::AudioSource>();
    source.SetClipName(std::string(clip));
    source.SetLoop(loop == Loop::Yes);
    return &source;
}

}  // namespace

AudioManager& BuildAudio(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateRoot(std::string(AUDIO_ROOT));
    auto& audio = root.AddComponent<AudioManager>();
    audio.SetMusic({AddSource(root, MUSIC_TRACK, Loop::Yes)});
    std::vector<engine::AudioSource*> sounds;
    for (const std::string_view sound : SOUNDS) {
        sounds.push_back(AddSource(root, sound, Loop::No));
    }
    audio.SetSounds(std::move(sounds));
    return audio;
}

}  // namespace tankyard
