/*
 * Checks the error a service lookup gives when its world was set up without that service. Each
 * case looks up one service through its own Instance call in the same world and expects a
 * std::logic_error whose text names the service and says which scene to load first.
 */
#include "economy/WorldService.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "economy/OfflineEarningsManager.h"
#include "economy/PrestigeManager.h"
#include "economy/ProductionBoostController.h"
#include "engine/HeadlessWorld.h"

namespace tankyard {
namespace {

TEST(WorldService, LookupInAWorldWithoutTheStartupSceneNamesTheFix) {
    struct Case {
        const char* service;
        std::function<void(const engine::World&)> lookUp;
    };
    const Case cases[] = {
            {"ProductionBoostController",
             [](const engine::World& w) {
                 static_cast<void>(ProductionBoostController::Instance(w));
             }},
            {"PrestigeManager",
             [](const engine::World& w) {
                 static_cast<void>(PrestigeManager::Instance(w));
             }},
            {"OfflineEarningsManager",
             [](const engine::World& w) {
                 static_cast<void>(OfflineEarningsManager::Instance(w));
             }},
    };
    // A start-up scene is loaded, but its GameManager is a bare object without the services, so
    // each lookup has to fail.
    engine::HeadlessWorld headless;
    headless.LoadStartupScene("GAME",
                              [](engine::Scene& scene) { scene.CreateRoot("GameManager"); });
    for (const Case& c : cases) {
        try {
            c.lookUp(headless.GetWorld());
            // Reached when the lookup returns normally; without this line a lookup that does not
            // throw would pass unnoticed.
            ADD_FAILURE() << c.service << " was found";
        } catch (const std::logic_error& error) {
            // Building a std::string on one side makes this compare the text and not two pointers.
            EXPECT_EQ(error.what(), std::string(c.service) +
                                            " is missing: load the start-up scene before the game "
                                            "scene");
        }
    }
}

}  // namespace
}  // namespace tankyard
