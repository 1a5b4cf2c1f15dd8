#pragma once

#include <map>
#include <string>

namespace tankyard {

// The attribution and analytics service as the game sees it: the three operations the analytics
// reporter relies on. Implementations never log or store the developer key or the callback
// object's name alongside the events.
class AttributionService {
public:
    // Event values by name; ordered, so that a recorded event always reads the same.
    using EventValues = std::map<std::string, std::string>;

    virtual ~AttributionService() = default;

    // A remote service identifies the game by the developer key and the callback object; a local
    // one, such as the events file, needs neither.
    virtual bool IsRemote() const = 0;

    virtual void SetDeveloperKey(const std::string& developerKey) = 0;
    virtual void Init(const std::string& developerKey, const std::string& callbackObjectName) = 0;
    virtual void TrackEvent(const std::string& eventName, const EventValues& values) = 0;
};

}  // namespace tankyard
