#pragma once

#include <optional>
#include <string_view>

#include "content/ContentDelivery.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "services/AttributionService.h"
#include "services/AttributionSettings.h"
#include "startup/ServicesBuilder.h"
#include "ui/loading/LoadingBuilder.h"

namespace tankyard {

// The start-up scene "STARTUP": the world loads it first and keeps it for the whole run, and the
// game scene "GAME" is loaded in addition to it. What lives here outlives every load of the game
// scene: the services the game finds with X::Instance(world), the loading overlay and the popup,
// which the game scene finds with FindObjectOfType and which are drawn above it, the content
// download manager and the start-up sequence (Init), which loads the game scene once the first
// vehicle's content is on the device. This is the composition point of the start-up: each part
// is made by its builder, and the scene only puts them together.
//
// Objects by path from the scene roots (stable for tests and tools); the builders list the
// objects below these:
//
//   Services         ServicesBuilder: ProductionBoostController, PrestigeManager,
//                    OfflineEarningsManager
//   LoadingCanvas    LoadingBuilder: UILoadingPanel and UIPopup, above the game scene's canvas
//   Analytics        AnalyticsReporter, only when the services name an attribution service
//   Content          RemoteAssetDownloadManager and Init, only when the services name a content
//                    source
class StartupScene {
public:
    static constexpr std::string_view NAME = "STARTUP";

    static constexpr std::string_view SERVICES = ServicesBuilder::SERVICES;
    static constexpr std::string_view LOADING_CANVAS = LoadingBuilder::CANVAS;
    static constexpr std::string_view ANALYTICS = "Analytics";
    static constexpr std::string_view CONTENT = "Content";

    // The platform's services the scene works with; each must outlive the world.
    struct Services {
        // Where vehicle content comes from and is cached. Without it the scene has no download
        // manager and no start-up sequence, and nothing loads the game scene: for fixtures that
        // load the game scene themselves.
        std::optional<ContentDelivery::Options> content{};
        // The attribution service the analytics events are reported to, with its account
        // values; without a service nothing is reported.
        AttributionService* attribution = nullptr;
        AttributionSettings attributionSettings{};
    };

    StartupScene() = delete;

    // Fills the scene with the given services.
    static void Build(engine::Scene& scene, const Services& services);
    // Registers the scene under NAME with the world's scene manager.
    static void Register(engine::World& world, Services services);
};

}  // namespace tankyard
