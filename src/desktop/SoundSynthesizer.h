#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tankyard {

// Makes the game's sound effects and its music loop from code at start-up, so the game ships
// no audio files. Every sound is mono, SAMPLE_RATE samples per second, in -1..1.
class SoundSynthesizer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // The names the game plays its effects by.
    static const std::vector<std::string>& SOUND_NAMES();

    // The name of the one music track.
    static constexpr std::string_view MUSIC_NAME = "HubMusic";

    // The effect of that name; throws std::invalid_argument for a name not in SOUND_NAMES.
    static std::vector<float> Sound(std::string_view name);

    // Eight bars of gentle music that loop without a seam: notes still ringing at the end are
    // folded back onto the start.
    static std::vector<float> MusicLoop();

    static constexpr double MUSIC_BEATS_PER_MINUTE = 96.0;
    static constexpr int MUSIC_BARS = 8;
};

}  // namespace tankyard
