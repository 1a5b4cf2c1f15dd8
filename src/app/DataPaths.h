#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tankyard {

// Where the game keeps its files on disk, following the XDG base directories.
class DataPaths {
public:
    // Reads one environment variable; empty when it is unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // Overrides given on the command line: a data folder that holds the save, the content cache
    // and the state files together, and the path of the settings file.
    struct Overrides {
        std::optional<std::filesystem::path> dataDir;
        std::optional<std::filesystem::path> configFile;
    };

    static DataPaths Resolve(const Environment& environment, const Overrides& overrides);

    // Resolve with the process environment.
    static DataPaths FromProcess(const Overrides& overrides);

    const std::filesystem::path& SavePath() const { return savePath; }
    const std::filesystem::path& CacheDir() const { return cacheDir; }
    const std::filesystem::path& StateDir() const { return stateDir; }
    const std::filesystem::path& SettingsPath() const { return settingsPath; }

private:
    std::filesystem::path savePath;
    std::filesystem::path cacheDir;
    std::filesystem::path stateDir;
    std::filesystem::path settingsPath;
};

}  // namespace tankyard
