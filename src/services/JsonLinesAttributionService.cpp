/*
 * Turns each tracked event into one line of JSON and appends it to the events file. TrackEvent
 * builds the line, makes sure the folder exists and writes; if either the folder or the write
 * fails, the line goes to the error log instead. The file is opened anew for each event, so no
 * handle is held between calls.
 */
#include "services/JsonLinesAttributionService.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace tankyard {

namespace {

constexpr std::string_view LOG_PREFIX = "JsonLinesAttributionService :: ";

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, engine::Clock::TICKS_PER_SECOND>>;

}  // namespace

JsonLinesAttributionService::JsonLinesAttributionService(std::filesystem::path eventsFile,
                                                         const engine::Clock& clock,
                                                         engine::Log& log)
    : eventsFile_(std::move(eventsFile)), clock_(clock), log_(log) {
    // The result is not needed here: a failure is already logged, and TrackEvent tries again for
    // each event.
    CreateFolder();
}

void JsonLinesAttributionService::SetDeveloperKey(const std::string& /*developerKey*/) {}

void JsonLinesAttributionService::Init(const std::string& /*developerKey*/,
                                       const std::string& /*callbackObjectName*/) {
    log_.Info(std::string(LOG_PREFIX) + "Recording events to " + eventsFile_.string());
}

void JsonLinesAttributionService::TrackEvent(const std::string& eventName,
                                             const EventValues& values) {
    // Built before anything can fail, because the error message at the end carries it too.
    const std::string line = EventLine(eventName, values);
    // The folder is made again here in case it was removed while the game ran.
    if (CreateFolder()) {
        // Binary mode keeps the line end a single '\n' on Windows as well.
        std::ofstream out(eventsFile_, std::ios::app | std::ios::binary);
        out << line << '\n';
        out.flush();
        // Checked after the flush, so one test covers a failed open, a failed write and bytes that
        // were still buffered.
        if (out) {
            return;
        }
    }
    log_.Error(std::string(LOG_PREFIX) + "Can't write to " + eventsFile_.string() +
               "; event not recorded: " + line);
}

std::string JsonLinesAttributionService::FormatUtcTicks(std::int64_t ticks) {
    using namespace std::chrono;
    const sys_time<Ticks> time{Ticks{ticks - engine::Clock::UNIX_EPOCH_TICKS}};
    // Rounds down rather than towards zero, so the time of day is never negative: one tick before
    // the Unix epoch falls on 1969-12-31 at 23:59:59.9999999.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    // Splits the rest of the day into fields; the subseconds are whole ticks, so 15000000 ticks
    // after midnight print as 00:00:01.5000000.
    const hh_mm_ss<Ticks> clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()),
                  static_cast<long long>(clock.subseconds().count()));
    return text;
}

bool JsonLinesAttributionService::CreateFolder() {
    const std::filesystem::path folder = eventsFile_.parent_path();
    // A bare file name has no parent path and lands in the working directory, so there is nothing
    // to create.
    if (folder.empty()) {
        return true;
    }
    // With an error code the call reports failure instead of throwing. A folder that already
    // exists is no error, which lets this run before every write.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        log_.Error(std::string(LOG_PREFIX) + "Can't create the folder " + folder.string() + ": " +
                   error.message());
        return false;
    }
    return true;
}

std::string JsonLinesAttributionService::EventLine(const std::string& eventName,
                                                   const EventValues& values) const {
    // Read once, so that "time" and "ticks" name the same moment.
    const std::int64_t ticks = clock_.UtcNowTicks();
    // Each inner pair starts with a string, which makes this a JSON object and not an array. The
    // dump below uses no indentation and escapes line breaks inside strings, so an event never
    // spans two lines.
    const nlohmann::json line = {
            {"name", eventName},
            {"values", values},
            {"time", FormatUtcTicks(ticks)},
            {"ticks", ticks},
    };
    // Texts from outside the game (an ads service's error message) may not be valid UTF-8;
    // replacing such bytes keeps the event instead of failing on it.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tankyard
