#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tankyard {

// The player's settings, read from settings.json. Every key has its default and its check in
// Settings.cpp, in one table; a key that is missing, of the wrong type or out of range falls
// back to its default with a message, so a bad file never stops the game.
class Settings {
public:
    // The values behind the keys. The initialisers here are the defaults of every key.
    struct Values {
        int windowWidth = 540;
        int windowHeight = 960;
        bool vsync = true;
        double musicVolume = 0.6;
        double soundVolume = 0.9;
        double headlessFrameDelta = 1.0 / 60.0;
        // The attribution service's account values: secrets, never logged.
        std::string attributionDeveloperKey;
        std::string attributionCallbackObject;
        // Where vehicle content is downloaded from: an http, https or file URL of a folder with
        // catalogue.json; empty for the packages installed with the game.
        std::string contentUrl;
        // The ads service's identifiers; the game's own stand-in needs none.
        std::string adsApplicationId;
        std::string adsRewardedVideoUnitId;
        // The stand-in videos: the share of loads that find a video (1 always, 0 never) and
        // whether every show fails.
        double adsFillRate = 1.0;
        bool adsFailShow = false;
        // Fixes the prize wheel's picks, so that a script or a replay sees the same prizes on
        // every run; none seeds the wheel from the device's random source.
        std::optional<std::uint32_t> wheelSeed;
    };

    struct LoadResult;

    Settings() = default;
    explicit Settings(Values values);

    int WindowWidth() const { return values.windowWidth; }
    int WindowHeight() const { return values.windowHeight; }
    bool Vsync() const { return values.vsync; }
    double MusicVolume() const { return values.musicVolume; }
    double SoundVolume() const { return values.soundVolume; }
    double HeadlessFrameDelta() const { return values.headlessFrameDelta; }
    const std::string& AttributionDeveloperKey() const { return values.attributionDeveloperKey; }
    const std::string& AttributionCallbackObject() const {
        return values.attributionCallbackObject;
    }
    const std::string& ContentUrl() const { return values.contentUrl; }
    const std::string& AdsApplicationId() const { return values.adsApplicationId; }
    const std::string& AdsRewardedVideoUnitId() const { return values.adsRewardedVideoUnitId; }
    double AdsFillRate() const { return values.adsFillRate; }
    bool AdsFailShow() const { return values.adsFailShow; }
    std::optional<std::uint32_t> WheelSeed() const { return values.wheelSeed; }

    // Reads the settings from the given JSON text. Each problem becomes one message that names
    // `source` (the file), the key and what was expected; the affected key keeps its default.
    static LoadResult Parse(const std::string& text, const std::string& source);

    // Reads settings.json at `path`. A missing file is created with the defaults (and its
    // folder with it); an unreadable or broken one is left untouched for the player to fix.
    static LoadResult Load(const std::filesystem::path& path);

    // The settings as the JSON object that Parse reads back.
    nlohmann::json ToJson() const;

private:
    Values values;
};

struct Settings::LoadResult {
    Settings settings;
    std::vector<std::string> problems;
};

}  // namespace tankyard
