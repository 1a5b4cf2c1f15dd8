/*
 * Makes one scene root and puts the reporter on it, passing the service and settings straight
 * through.
 */
#include "scenes/AnalyticsBuilder.h"

#include <string>

#include "services/AnalyticsReporter.h"

namespace tankyard {

void BuildAnalytics(engine::Scene& scene, AttributionService& service,
                    const AttributionSettings& settings) {
    scene.CreateRoot(std::string(ANALYTICS_ROOT))
            .AddComponent<AnalyticsReporter>(service, settings);
}

}  // namespace tankyard
