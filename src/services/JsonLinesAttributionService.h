#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "services/AttributionService.h"

namespace tankyard {

// Our own stand-in for the attribution service: every recorded event becomes one JSON line
//
//   {"name":"buy_cash_1.5M","ticks":638712864000000000,"time":"2025-01-01T00:00:00.0000000Z","values":{}}
//
// appended to a file in the state folder. The file is opened in append mode and flushed for
// every event, so earlier lines survive a crash and every start of the game. A file that cannot
// be written costs a log line that carries the event instead; the game goes on.
class JsonLinesAttributionService final : public AttributionService {
public:
    // Creates the file's folder when it is missing. The clock and the log must outlive the
    // service.
    JsonLinesAttributionService(std::filesystem::path eventsFile, const engine::Clock& clock,
                                engine::Log& log);

    bool IsRemote() const override { return false; }
    // A local file needs no account, so the key is accepted and forgotten.
    void SetDeveloperKey(const std::string& developerKey) override;
    void Init(const std::string& developerKey, const std::string& callbackObjectName) override;
    void TrackEvent(const std::string& eventName, const EventValues& values) override;

    // The UTC time of a tick count in ISO 8601 with all seven fractional digits, for example
    // "2025-01-01T00:00:00.0000000Z".
    static std::string FormatUtcTicks(std::int64_t ticks);

private:
    bool CreateFolder();
    std::string EventLine(const std::string& eventName, const EventValues& values) const;

    std::filesystem::path eventsFile_;
    const engine::Clock& clock_;
    engine::Log& log_;
};

}  // namespace tankyard
