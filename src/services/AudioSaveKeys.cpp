/*
 * Registers one save key that turns the audio manager's two switches into text and back. Loading
 * runs in two stages: the text is first parsed into a plain struct, and only then does a separate
 * step set the manager, so a text that fails to parse changes neither switch.
 */
#include "services/AudioSaveKeys.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "numbers/QuotedValue.h"
#include "persistence/SaveKeyRegistry.h"
#include "persistence/SaveText.h"
#include "services/AudioManager.h"

namespace tankyard {

namespace {

struct AudioSwitches {
    bool musicOn;
    bool soundOn;
};

AudioSwitches ReadAudioSettings(std::string_view text) {
    const std::vector<std::string_view> switches = SaveText::Split(text, ';');
    // A lone "True" has one part and is rejected before switches[1] is read. Parts after the
    // second are ignored, so "True;False;x" still means music on, sound off.
    if (switches.size() < 2) {
        throw std::invalid_argument("The audio settings " + QuotedValue(text) +
                                    " lack the sound switch.");
    }
    return {SaveText::ParseBool(switches[0]), SaveText::ParseBool(switches[1])};
}

std::string GetAudioSettingsString(const AudioManager& audio) {
    return std::string(SaveText::BoolText(audio.IsMusicOn())) + ";" +
           std::string(SaveText::BoolText(audio.IsSoundOn()));
}

}  // namespace

void AudioSaveKeys::Register(SaveKeyRegistry& keys) {
    keys.Add(OwnedSaveKey<AudioManager, AudioSwitches>{
            .name = std::string(AUDIO_SETTINGS),
            .load = {10},
            .write = 12,
            .read = ReadAudioSettings,
            .apply =
                    [](AudioManager& audio, const AudioSwitches& switches) {
                        audio.SetIsMusicOn(switches.musicOn);
                        audio.SetIsSoundOn(switches.soundOn);
                    },
            .build = GetAudioSettingsString,
    });
}

}  // namespace tankyard
