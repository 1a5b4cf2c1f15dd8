#pragma once

#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

// All 88 part models at assorted stages and upgrade levels, as in a game some hours in. Shared
// by the vehicle and the peer benchmarks so that both measure the same amounts.
inline VehicleModelsManager& PlayedModels() {
    struct PlayedGame {
        PlayedGame() {
            int seed = 0;
            for (auto& entry : manager.VehicleModels()) {
                for (VehiclePartModel& part : entry.model.parts()) {
                    ++seed;
                    part.SetStage((seed * 379) % (part.StagesCount() + 1));
                    part.SetUpgradeLevel(seed % (VehiclePartModel::MAX_UPGRADE_LEVEL + 1));
                }
            }
        }

        VehicleModelsManager manager{{{"tiger", VehicleType::TIGER},
                                      {"t34", VehicleType::T34},
                                      {"sherman", VehicleType::SHERMAN},
                                      {"stug3", VehicleType::STUG3}}};
    };
    static PlayedGame game;
    return game.manager;
}

}  // namespace tankyard
