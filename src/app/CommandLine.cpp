/*
 * Turns the program's arguments into LaunchOptions, or into a message and an exit code. Parse
 * declares the options and commands on a CLI11 app, lets the library split the arguments, and
 * hands the results to Read, which does the checking and converting. Read settles the command
 * first, then rejects leftover arguments, then reads each option and finally checks which ones go
 * together. The checks report by throwing std::invalid_argument, which Parse catches and prints
 * with a pointer to the help. A result without options tells the caller to stop with the exit code
 * beside it.
 */
#include "app/CommandLine.h"

#include "app/ClockStart.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace tankyard {
namespace {

// A mistake on the command line, worded for the person who typed it; of the same kind as the
// mistakes ClockStart reports.
class Mistake : public std::invalid_argument {
public:
    explicit Mistake(const std::string& message) : std::invalid_argument(message) {}
};

constexpr std::string_view HELP_POINTER = "Run \"tankyard --help\" to see every option.";
constexpr std::string_view SAVE_USAGE = "save export or save import FILE";
// Exit code of a command line that could not be read, as shells expect of a usage error.
constexpr int USAGE_EXIT_CODE = 2;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// An option that takes one value: how the help and the messages speak of it.
struct ValueOption {
    // Serves both as the name declared to CLI11 and as the name in the messages, so the two cannot
    // drift apart.
    std::string_view name;
    // The value's placeholder in the help: "N", "DIR".
    std::string_view placeholder;
    // What the value is, for "--frames needs a number of frames".
    std::string_view value;
    std::string_view help;
};

constexpr ValueOption DATA_DIR{"--data-dir", "DIR", "a folder",
                               "Folder for the save, the content cache, the log and the "
                               "analytics (instead of the XDG folders)"};
constexpr ValueOption CONFIG{"--config", "FILE", "a settings file",
                             "Settings file to use instead of the XDG settings.json"};
constexpr ValueOption FRAMES{"--frames", "N", "a number of frames", "Stop after N frames"};
constexpr ValueOption SCREENSHOT{"--screenshot", "FILE", "a file name for the PNG",
                                 "Write a PNG of the last drawn frame to FILE (windowed runs)"};
constexpr ValueOption CLOCK{"--clock", "START", "a start time",
                            "Start the game's UTC clock at START (ISO 8601 such as "
                            "2025-03-01T08:30:00Z, or 100-ns ticks since 0001-01-01)"};
constexpr ValueOption SCRIPT{"--script", "FILE", "a script file (or - for standard input)",
                             "Play the automation script FILE (- reads standard input), then "
                             "close; needs --headless"};

// CLI11 only splits the arguments; every value is checked here, so that each mistake gets a
// message of its own instead of the library's.
CLI::Option* AddValueOption(CLI::App& app, const ValueOption& option) {
    // Accepting zero values lets an option without its value through the library, and TakeAll
    // keeps every repetition. ValueOf can then report both mistakes in its own words instead of
    // CLI11 failing first or dropping a value.
    return app.add_option(std::string(option.name))
            ->description(std::string(option.help))
            ->type_name(std::string(option.placeholder))
            ->expected(0, 1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// The value given, or nothing when the option is absent.
std::optional<std::string> ValueOf(const CLI::Option& given, const ValueOption& option) {
    const std::string name(option.name);
    if (given.count() == 0) {
        return std::nullopt;
    }
    if (given.count() > 1) {
        throw Mistake(name + " is given more than once; give it once");
    }
    const std::string& value = given.results().front();
    // A value left out arrives as an empty string, the same as one typed as "", and both get this
    // message.
    if (value.empty()) {
        throw Mistake(name + " needs " + std::string(option.value) + ": " + name + " " +
                      std::string(option.placeholder));
    }
    return value;
}

// Whether the path exists is not checked here. The "-" that stands for standard input comes
// through as an ordinary path.
std::optional<std::filesystem::path> PathOf(const CLI::Option& given, const ValueOption& option) {
    const auto value = ValueOf(given, option);
    return value ? std::optional<std::filesystem::path>(*value) : std::nullopt;
}

std::int64_t ReadFrames(const std::string& text) {
    const bool negative = text.starts_with('-');
    // The sign is split off so that "-5" is told that at least 1 frame is needed, while "-", "+5"
    // and "1.5" are told that a whole number is.
    const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw Mistake("--frames: expected a whole number of frames, got " + Quoted(text));
    }
    std::int64_t frames = 0;
    const bool fits =
            std::from_chars(digits.data(), digits.data() + digits.size(), frames).ec == std::errc();
    // A negative count is refused by its sign even when its digits overflow. When they do not fit,
    // frames is still 0, so it is compared only if the conversion succeeded.
    if (negative || (fits && frames < 1)) {
        throw Mistake("--frames: expected at least 1 frame, got " + Quoted(text));
    }
    if (!fits) {
        throw Mistake("--frames: " + Quoted(text) + " is more frames than a run can count");
    }
    return frames;
}

// A flag is on or absent: "--headless=no" is more likely a mistake than a wish.
bool FlagOf(const CLI::Option& given) {
    // CLI11 stores "true" for a bare flag, so "--headless=true" passes as well. Repeating the flag
    // does no harm.
    for (const auto& value : given.results()) {
        if (value != "true") {
            throw Mistake(given.get_name() + " takes no value, got " + Quoted(value));
        }
    }
    return given.count() > 0;
}

// Handles to what Declare registered. The CLI::App owns the objects, so these pointers are good
// only as long as that app lives.
struct Declared {
    CLI::Option* dataDir = nullptr;
    CLI::Option* config = nullptr;
    CLI::Option* headless = nullptr;
    CLI::Option* frames = nullptr;
    CLI::Option* screenshot = nullptr;
    CLI::Option* clock = nullptr;
    CLI::Option* script = nullptr;
    CLI::App* save = nullptr;
    CLI::App* exportCommand = nullptr;
    CLI::App* importCommand = nullptr;
    CLI::Option* importFile = nullptr;
};

Declared Declare(CLI::App& app) {
    Declared declared;
    app.set_version_flag("--version", std::string("tankyard ") + TANKYARD_VERSION);
    // Arguments nobody asked for are collected and reported by Read, in words of our own.
    app.allow_extras();
    declared.dataDir = AddValueOption(app, DATA_DIR);
    declared.config = AddValueOption(app, CONFIG);
    declared.headless = app.add_flag("--headless")
                                ->description(
                                        "Run without window and sound; time advances by a fixed "
                                        "frame delta each frame")
                                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    declared.frames = AddValueOption(app, FRAMES);
    declared.screenshot = AddValueOption(app, SCREENSHOT);
    declared.clock = AddValueOption(app, CLOCK);
    declared.script = AddValueOption(app, SCRIPT);

    declared.save = app.add_subcommand("save", "Export or import the save");
    declared.exportCommand = declared.save->add_subcommand(
            "export", "Print every key of the save as one JSON object");
    declared.importCommand =
            declared.save->add_subcommand("import", "Replace the save by FILE, keeping a backup");
    // Not marked as required, so that a missing file reaches ReadCommand and gets the message
    // written there.
    declared.importFile = declared.importCommand->add_option("FILE")->description(
            "A file written by save export");
    // The folder options may also follow the save command: "tankyard save export --data-dir D".
    for (auto* command : {declared.save, declared.exportCommand, declared.importCommand}) {
        // An unmatched option is passed up one level at a time, so save must fall through as well
        // for an option after export to reach the app.
        command->fallthrough();
    }
    return declared;
}

// Decides what the run is to do and stores the import file on the way, as it is the one value that
// belongs to a command.
LaunchOptions::Command ReadCommand(const Declared& declared, LaunchOptions& options,
                                   const std::vector<std::string>& extras) {
    // save counts as parsed when one of its subcommands is, so export and import must be tested
    // before it.
    if (declared.exportCommand->parsed()) {
        return LaunchOptions::Command::SaveExport;
    }
    if (declared.importCommand->parsed()) {
        if (declared.importFile->count() == 0 || declared.importFile->results().front().empty()) {
            throw Mistake("save import needs the file to import: save import FILE");
        }
        options.importFile = declared.importFile->results().front();
        return LaunchOptions::Command::SaveImport;
    }
    if (declared.save->parsed()) {
        // Only a plain word is taken for a mistyped command: "save exprot" is quoted back, while
        // "save --something" is asked what to do.
        if (!extras.empty() && !extras.front().starts_with('-')) {
            throw Mistake("save: unknown command " + Quoted(extras.front()) + "; write " +
                          std::string(SAVE_USAGE));
        }
        throw Mistake("save: say what to do: " + std::string(SAVE_USAGE));
    }
    return LaunchOptions::Command::Play;
}

// Reports only the first leftover argument, worded for the command it followed. ReadCommand must
// have run before, since it has already refused a save without a subcommand; the last message is
// thus for a word given where no command was recognised.
void RejectExtras(const Declared& declared, const std::vector<std::string>& extras) {
    if (extras.empty()) {
        return;
    }
    const std::string& first = extras.front();
    if (first.starts_with('-')) {
        throw Mistake("unknown option " + Quoted(first));
    }
    if (declared.exportCommand->parsed()) {
        throw Mistake("save export takes nothing more, got " + Quoted(first));
    }
    if (declared.importCommand->parsed()) {
        throw Mistake("save import takes one file, got " + Quoted(first) + " as well");
    }
    throw Mistake("unknown command " + Quoted(first) +
                  "; the commands are save export and save import FILE");
}

// The options that only make sense together, or apart.
void CheckCombinations(const LaunchOptions& options) {
    // Together with the next check this also keeps --script and --screenshot apart, because a
    // script needs the headless run that a screenshot rules out.
    if (options.screenshot && options.headless) {
        throw Mistake(
                "--screenshot: a headless run draws nothing to take a screenshot of; leave out "
                "--headless or --screenshot");
    }
    if (options.script && !options.headless) {
        throw Mistake("--script: a script plays the game headless; add --headless");
    }
    if (options.script && options.frames) {
        throw Mistake("--frames: a script run ends where its script does; leave out --frames");
    }
}

LaunchOptions Read(const Declared& declared, const std::vector<std::string>& extras) {
    LaunchOptions options;
    // Runs before RejectExtras so that a mistyped save command is answered with the save usage
    // rather than as a general unknown command.
    options.command = ReadCommand(declared, options, extras);
    RejectExtras(declared, extras);
    // From here on the options are read whatever the command is, so "save export --frames 0" is
    // refused too. An absent option leaves its field empty.
    options.dataDir = PathOf(*declared.dataDir, DATA_DIR);
    options.configFile = PathOf(*declared.config, CONFIG);
    options.headless = FlagOf(*declared.headless);
    if (const auto frames = ValueOf(*declared.frames, FRAMES)) {
        options.frames = ReadFrames(*frames);
    }
    options.screenshot = PathOf(*declared.screenshot, SCREENSHOT);
    if (const auto clock = ValueOf(*declared.clock, CLOCK)) {
        // Throws a plain std::invalid_argument rather than a Mistake, which is why Parse catches
        // the base class.
        options.clockStartTicks = ClockStart::ParseTicks(*clock);
    }
    options.script = PathOf(*declared.script, SCRIPT);
    CheckCombinations(options);
    return options;
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& errors) {
    CLI::App app("Tankyard: build tanks part by part, an idle game.", "tankyard");
    // The app has to outlive this, as Read follows its pointers.
    const Declared declared = Declare(app);
    try {
        // Signals --help and --version by throwing CLI::Success. That type derives from
        // CLI::ParseError, so its handler has to stay first, or asking for help would be reported
        // as an error.
        app.parse(argc, argv);
        // Read stays inside the try block because its mistakes are reported by the handlers below.
        return {Read(declared, app.remaining()), 0};
    } catch (const CLI::Success& done) {
        // --help and --version.
        return {std::nullopt, app.exit(done, out, errors)};
    } catch (const CLI::ParseError& error) {
        // CLI11 only splits the arguments here, so this is not expected; its words still say
        // what went wrong.
        errors << "tankyard: " << error.what() << '\n' << HELP_POINTER << '\n';
    } catch (const std::invalid_argument& mistake) {
        errors << "tankyard: " << mistake.what() << '\n' << HELP_POINTER << '\n';
    }
    // Both error handlers end here after printing their message.
    return {std::nullopt, USAGE_EXIT_CODE};
}

}  // namespace tankyard
