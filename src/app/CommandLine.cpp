#include "app/CommandLine.h"

#include "app/ClockStart.h"

#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

namespace tankyard {

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& errors) {
    LaunchOptions options;
    CLI::App app("Tankyard: build tanks part by part, an idle game.", "tankyard");
    app.set_version_flag("--version", std::string("tankyard ") + TANKYARD_VERSION);
    app.add_option("--data-dir", options.dataDir,
                   "Folder for the save, the content cache, the log and the analytics (instead of "
                   "the XDG folders)");
    app.add_option("--config", options.configFile,
                   "Settings file to use instead of the XDG settings.json");
    auto* headless = app.add_flag(
            "--headless", options.headless,
            "Run without window and sound; time advances by a fixed frame delta each frame");
    app.add_option("--frames", options.frames, "Stop after this many frames")
            ->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot,
                   "Write a PNG of the last drawn frame to FILE")
            ->excludes(headless);
    std::string clockText;
    app.add_option("--clock", clockText,
                   "Start the game's UTC clock at START (ISO 8601 such as 2025-03-01T08:30:00Z, or "
                   "100-ns ticks since "
                   "0001-01-01)");

    auto* save = app.add_subcommand("save", "Export or import the save")->require_subcommand(1);
    auto* exportCommand =
            save->add_subcommand("export", "Print every key of the save as one JSON object");
    auto* importCommand =
            save->add_subcommand("import", "Replace the save by FILE, keeping a backup");
    importCommand->add_option("FILE", options.importFile, "A file written by save export")
            ->required();
    // The folder options may also follow the save command: "tankyard save export --data-dir D".
    for (auto* command : {save, exportCommand, importCommand}) {
        command->fallthrough();
    }
    exportCommand->callback([&] { options.command = LaunchOptions::Command::SaveExport; });
    importCommand->callback([&] { options.command = LaunchOptions::Command::SaveImport; });

    try {
        app.parse(argc, argv);
        if (!clockText.empty()) {
            options.clockStartTicks = ClockStart::ParseTicks(clockText);
        }
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, app.exit(error, out, errors)};
    } catch (const std::invalid_argument& error) {
        errors << error.what() << '\n';
        return {std::nullopt, 2};
    }
    return {options, 0};
}

}  // namespace tankyard
