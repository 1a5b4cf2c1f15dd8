#include "app/DataPaths.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace tankyard {
namespace {

constexpr const char* GAME_FOLDER = "tankyard";

// An XDG variable counts only when it holds an absolute path; the base directory rules say
// that a relative one is to be ignored, which also keeps the save from landing wherever the
// game happened to be started.
std::filesystem::path BaseDir(const DataPaths::Environment& environment,
                              const std::string& variable,
                              const std::filesystem::path& fallbackBelowHome) {
    if (auto value = environment(variable); value && std::filesystem::path(*value).is_absolute()) {
        return *value;
    }
    const auto home = environment("HOME");
    const std::filesystem::path homeDir =
            home && !home->empty() ? std::filesystem::path(*home) : std::filesystem::current_path();
    return homeDir / fallbackBelowHome;
}

}  // namespace

DataPaths DataPaths::Resolve(const Environment& environment, const Overrides& overrides) {
    DataPaths paths;
    if (overrides.dataDir) {
        paths.savePath = *overrides.dataDir / "prefs.sqlite3";
        paths.cacheDir = *overrides.dataDir / "content";
        paths.stateDir = *overrides.dataDir;
    } else {
        paths.savePath = BaseDir(environment, "XDG_DATA_HOME", ".local/share") / GAME_FOLDER /
                         "prefs.sqlite3";
        paths.cacheDir = BaseDir(environment, "XDG_CACHE_HOME", ".cache") / GAME_FOLDER / "content";
        paths.stateDir = BaseDir(environment, "XDG_STATE_HOME", ".local/state") / GAME_FOLDER;
    }
    paths.settingsPath = overrides.configFile ? *overrides.configFile
                                              : BaseDir(environment, "XDG_CONFIG_HOME", ".config") /
                                                        GAME_FOLDER / "settings.json";
    return paths;
}

DataPaths DataPaths::FromProcess(const Overrides& overrides) {
    auto environment = [](const std::string& name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name.c_str())) {
            return std::string(value);
        }
        // A service started without HOME still has a home folder in the user database.
        if (name == "HOME") {
            if (const passwd* user = getpwuid(getuid());
                user != nullptr && user->pw_dir != nullptr) {
                return std::string(user->pw_dir);
            }
        }
        return std::nullopt;
    };
    return Resolve(environment, overrides);
}

}  // namespace tankyard
