#pragma once

#include <string_view>

#include "engine/Scene.h"

namespace tankyard {

// Builds the services object of the start-up scene: the economy's services, which outlive every
// load of the game scene and are found with X::Instance(world). It is the whole start-up scene
// for tests of the economy and the save, which need the services and nothing that the start-up
// does on its own.
//
// Objects by path from the scene roots (stable for tests and tools):
//
//   Services    ProductionBoostController, PrestigeManager, OfflineEarningsManager
class ServicesBuilder {
public:
    static constexpr std::string_view SERVICES = "Services";

    ServicesBuilder() = delete;

    static void Build(engine::Scene& scene);
};

}  // namespace tankyard
