/*
 * Checks how DataPaths::Resolve places the save, the content cache, the state folder and the
 * settings file. Each case supplies its own environment and command-line overrides and states all
 * four resulting paths, so a rule that moves one of them cannot shift another unnoticed. The cases
 * run from the XDG variables through the defaults under HOME to the overrides.
 */
#include "app/DataPaths.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>

namespace tankyard {
namespace {

// One environment with its overrides and the four paths they must lead to. The name labels the
// test and is what a failure prints.
struct PathsCase {
    std::string name;
    std::map<std::string, std::string> environment;
    DataPaths::Overrides overrides;
    std::string save;
    std::string cache;
    std::string state;
    std::string settings;

    friend void PrintTo(const PathsCase& row, std::ostream* out) { *out << row.name; }
};

class DataPathsResolve : public testing::TestWithParam<PathsCase> {};

TEST_P(DataPathsResolve, PlacesEveryFile) {
    const auto& row = GetParam();
    // Stands in for the process environment, so the outcome does not hang on the variables of the
    // machine that runs the tests.
    auto environment = [&](const std::string& name) -> std::optional<std::string> {
        if (auto found = row.environment.find(name); found != row.environment.end()) {
            return found->second;
        }
        // An unset variable gives no value, while one set to nothing gives an empty string.
        // Resolve has to treat both as absent, and the cases cover each of them.
        return std::nullopt;
    };
    const DataPaths paths = DataPaths::Resolve(environment, row.overrides);
    EXPECT_EQ(paths.SavePath(), row.save);
    EXPECT_EQ(paths.CacheDir(), row.cache);
    EXPECT_EQ(paths.StateDir(), row.state);
    EXPECT_EQ(paths.SettingsPath(), row.settings);
}

// All four XDG folders are set and differ from each other and from HOME, so a path built from the
// wrong variable shows up at once.
const std::map<std::string, std::string> XDG = {{"HOME", "/home/p"},
                                                {"XDG_DATA_HOME", "/d"},
                                                {"XDG_CACHE_HOME", "/c"},
                                                {"XDG_STATE_HOME", "/s"},
                                                {"XDG_CONFIG_HOME", "/cfg"}};

// In the overrides the data folder comes first and the settings file second. A data folder of
// /tmp/run takes the save, the cache and the state, with no "tankyard" level added, but leaves the
// settings at /cfg/tankyard/settings.json. A settings file given alone moves nothing else. The XDG
// standard asks for absolute paths, so "cache" and "./s" are passed over and the folders under
// HOME are used, such as /home/p/.cache.
INSTANTIATE_TEST_SUITE_P(Cases, DataPathsResolve,
                         testing::Values(PathsCase{"XdgVariables",
                                                   XDG,
                                                   {},
                                                   "/d/tankyard/prefs.sqlite3",
                                                   "/c/tankyard/content",
                                                   "/s/tankyard",
                                                   "/cfg/tankyard/settings.json"},
                                         PathsCase{"HomeDefaults",
                                                   {{"HOME", "/home/p"}},
                                                   {},
                                                   "/home/p/.local/share/tankyard/prefs.sqlite3",
                                                   "/home/p/.cache/tankyard/content",
                                                   "/home/p/.local/state/tankyard",
                                                   "/home/p/.config/tankyard/settings.json"},
                                         PathsCase{"EmptyOrRelativeXdgIgnored",
                                                   {{"HOME", "/home/p"},
                                                    {"XDG_DATA_HOME", ""},
                                                    {"XDG_CACHE_HOME", "cache"},
                                                    {"XDG_STATE_HOME", "./s"},
                                                    {"XDG_CONFIG_HOME", "cfg"}},
                                                   {},
                                                   "/home/p/.local/share/tankyard/prefs.sqlite3",
                                                   "/home/p/.cache/tankyard/content",
                                                   "/home/p/.local/state/tankyard",
                                                   "/home/p/.config/tankyard/settings.json"},
                                         PathsCase{"DataDirHoldsSaveCacheAndState",
                                                   XDG,
                                                   {"/tmp/run", std::nullopt},
                                                   "/tmp/run/prefs.sqlite3",
                                                   "/tmp/run/content",
                                                   "/tmp/run",
                                                   "/cfg/tankyard/settings.json"},
                                         PathsCase{"ConfigFileAlone",
                                                   XDG,
                                                   {std::nullopt, "/etc/ty.json"},
                                                   "/d/tankyard/prefs.sqlite3",
                                                   "/c/tankyard/content",
                                                   "/s/tankyard",
                                                   "/etc/ty.json"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
