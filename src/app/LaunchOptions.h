#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tankyard {

// What the command line asked for.
struct LaunchOptions {
    enum class Command { Play, SaveExport, SaveImport };

    Command command = Command::Play;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configFile;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::filesystem::path> screenshot;
    // UTC ticks since 0001-01-01 the game's clock starts at.
    std::optional<std::int64_t> clockStartTicks;
    // The automation script to play headless; "-" is standard input.
    std::optional<std::filesystem::path> script;
    std::filesystem::path importFile;
};

}  // namespace tankyard
