/*
 * Composes the start-up scene from the parts its services name. Register stores a build function
 * under the scene's name; when that runs, Build adds the economy services and the loading overlay,
 * then the optional analytics and content roots. The overlay comes before the content because Init
 * is constructed with parts of it.
 */
#include "startup/StartupScene.h"

#include <string>

#include "content/RemoteAssetDownloadManager.h"
#include "services/AnalyticsReporter.h"
#include "startup/Init.h"
#include "vehicles/VehicleTemplate.h"

namespace tankyard {
namespace {

// One row per vehicle with downloadable content; the key is the design's name of the vehicle.
constexpr std::string_view CONTENT_KEYS[] = {"Tiger", "T-34", "Sherman", "StuG III"};

void BuildContent(engine::Scene& scene, const ContentDelivery::Options& options,
                  const LoadingBuilder::Built& loading) {
    engine::GameObject& content = scene.CreateRoot(std::string(StartupScene::CONTENT));
    auto& manager = content.AddComponent<RemoteAssetDownloadManager>(options,
                                                                     &VehicleTemplate::FromPackage);
    for (const std::string_view key : CONTENT_KEYS) {
        manager.references.push_back({std::string(key), ContentReference(std::string(key))});
    }
    // Added after the loop, so Init receives a manager that already lists all four references.
    content.AddComponent<Init>(loading.loading, manager, loading.popup);
}

}  // namespace

void StartupScene::Build(engine::Scene& scene, const Services& services) {
    ServicesBuilder::Build(scene);
    const LoadingBuilder::Built loading = LoadingBuilder::Build(scene);
    if (services.attribution != nullptr) {
        scene.CreateRoot(std::string(ANALYTICS))
                .AddComponent<AnalyticsReporter>(*services.attribution,
                                                 services.attributionSettings);
    }
    if (services.content) {
        BuildContent(scene, *services.content, loading);
    }
}

void StartupScene::Register(engine::World& world, Services services) {
    // The lambda keeps its own copy of the services, so it can run after this call returns; of the
    // attribution service only the pointer is copied.
    world.GetScenes().Register(std::string(NAME),
                               [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace tankyard
