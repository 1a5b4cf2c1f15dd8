#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "services/AttributionService.h"
#include "services/AttributionSettings.h"

namespace tankyard {

// The name of the scene root BuildAnalytics makes.
inline constexpr std::string_view ANALYTICS_ROOT = "Analytics";

// The scene root with the AnalyticsReporter, which reports the analytics events to `service`
// (which must outlive the scene) with the account values of `settings`.
void BuildAnalytics(engine::Scene& scene, AttributionService& service,
                    const AttributionSettings& settings);

}  // namespace tankyard
