#pragma once

#include <string_view>

namespace tankyard {

class SaveKeyRegistry;

// The saved key of the AudioManager: the music switch and the sound switch, "True;False".
// Without an AudioManager in the scene the key is neither read nor written.
class AudioSaveKeys {
public:
    static constexpr std::string_view AUDIO_SETTINGS = "AUDIO_SETTINGS";

    AudioSaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
