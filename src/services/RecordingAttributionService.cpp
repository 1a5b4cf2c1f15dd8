/*
 * Appends the arguments of each call to the list for that kind of call. Repeated calls stay
 * separate entries, and order is kept within a list but not across the lists.
 */
#include "services/RecordingAttributionService.h"

namespace tankyard {

void RecordingAttributionService::SetDeveloperKey(const std::string& developerKey) {
    developerKeys_.push_back(developerKey);
}

void RecordingAttributionService::Init(const std::string& developerKey,
                                       const std::string& callbackObjectName) {
    initCalls_.push_back({developerKey, callbackObjectName});
}

void RecordingAttributionService::TrackEvent(const std::string& eventName,
                                             const EventValues& values) {
    events_.push_back({eventName, values});
}

}  // namespace tankyard
