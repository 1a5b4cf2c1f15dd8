#pragma once

#include <string>
#include <vector>

#include "services/AttributionService.h"

namespace tankyard {

// A test double that keeps every call in memory, so tests can read back what the game reported.
class RecordingAttributionService final : public AttributionService {
public:
    struct RecordedEvent {
        std::string name;
        EventValues values;

        bool operator==(const RecordedEvent&) const = default;
    };

    struct InitCall {
        std::string developerKey;
        std::string callbackObjectName;

        bool operator==(const InitCall&) const = default;
    };

    // Whether the double stands for a remote service or a local one, such as the events file.
    enum class Endpoint { Local, Remote };

    explicit RecordingAttributionService(Endpoint endpoint = Endpoint::Local)
        : endpoint_(endpoint) {}

    bool IsRemote() const override { return endpoint_ == Endpoint::Remote; }
    void SetDeveloperKey(const std::string& developerKey) override;
    void Init(const std::string& developerKey, const std::string& callbackObjectName) override;
    void TrackEvent(const std::string& eventName, const EventValues& values) override;

    const std::vector<std::string>& DeveloperKeys() const { return developerKeys_; }
    const std::vector<InitCall>& InitCalls() const { return initCalls_; }
    const std::vector<RecordedEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

private:
    Endpoint endpoint_;
    std::vector<std::string> developerKeys_;
    std::vector<InitCall> initCalls_;
    std::vector<RecordedEvent> events_;
};

}  // namespace tankyard
