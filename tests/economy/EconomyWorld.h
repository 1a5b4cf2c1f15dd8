/*
 * Sets up the economy that tests run against without a window. The constructor loads the start-up
 * services, then a scene with the vehicle models and both currencies, and keeps pointers to what
 * tests use. A test changes state through those pointers, moves time on with StepSeconds and reads
 * the result.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/CrystalsController.h"
#include "economy/MoneyController.h"
#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/HeadlessWorld.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "support/LoadStartupScene.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard::testing {

// One icon for each of the four vehicle types listed here; a type left out would have no icon in
// the scene.
inline std::vector<VehicleIconHolder> AllVehicleIcons() {
    std::vector<VehicleIconHolder> icons;
    for (const VehicleType type :
         {VehicleType::T34, VehicleType::TIGER, VehicleType::SHERMAN, VehicleType::STUG3}) {
        icons.push_back({"icons/" + std::string(VehicleTypeName(type)), type});
    }
    return icons;
}

// Lets tests write expected amounts as decimal text, such as Amount("8500").
inline BigNumber Amount(const char* text) {
    return BigNumber::Parse(text);
}

// A headless world with the start-up scene's services and a scene that holds the vehicle models
// and both currencies on one object. Frames are 0.1 s long, so ten of them are exactly one second
// of engine time.
class EconomyWorld {
public:
    static constexpr double FRAME_SECONDS = 0.1;

    EconomyWorld() {
        LoadStartupServices(headless);
        headless.RegisterScene("ECONOMY", [](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("Economy");
            object.AddComponent<VehicleModelsManager>(AllVehicleIcons());
            object.AddComponent<MoneyController>();
            object.AddComponent<CrystalsController>();
        });
        headless.LoadScene("ECONOMY", FRAME_SECONDS);
        // The components come into being as the scene loads, so they can be looked up only after
        // LoadScene.
        money = headless.FindObjectOfType<MoneyController>();
        crystals = headless.FindObjectOfType<CrystalsController>();
        vehicles = headless.FindObjectOfType<VehicleModelsManager>();
        boosts = &ProductionBoostController::Instance(headless.GetWorld());
        offline = &OfflineEarningsManager::Instance(headless.GetWorld());
    }

    void StepSeconds(double seconds) { headless.StepSeconds(seconds, FRAME_SECONDS); }

    // Part ids count from 1 and the list from 0: id 2 is parts()[1]. The reference leads to the
    // live part, so a stage set through it changes what the world produces.
    VehiclePartModel& TigerPart(int id) {
        return vehicles->VehicleModels().At(VehicleType::TIGER).parts()[id - 1];
    }

    Timestamp Now() { return Timestamp::FromTicks(headless.GetClock().UtcNowTicks()); }

    engine::HeadlessWorld headless;
    // These pointers own nothing; they lead into the world held by headless and must not be used
    // after it is gone.
    MoneyController* money = nullptr;
    CrystalsController* crystals = nullptr;
    VehicleModelsManager* vehicles = nullptr;
    ProductionBoostController* boosts = nullptr;
    OfflineEarningsManager* offline = nullptr;
};

}  // namespace tankyard::testing
