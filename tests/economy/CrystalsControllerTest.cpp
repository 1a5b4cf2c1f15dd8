/*
 * Takes the crystal count of a new game through spending, buying and adding, and checks the text
 * and the purchase event along with it.
 */
#include "economy/CrystalsController.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/EconomyWorld.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {
namespace {

TEST(CrystalsController, SpendingAndBuyingChangeTheCountAndItsText) {
    testing::EconomyWorld world;
    EXPECT_EQ(world.crystals->Crystals(), 10);
    EXPECT_EQ(world.crystals->CrystalsText(), "10");

    std::vector<int> reported;
    auto handler = AnalyticsEvents::buy_crystals_X.Subscribe(
            [&reported](int amount) { reported.push_back(amount); });
    world.crystals->SpendCrystals(3);
    EXPECT_EQ(world.crystals->Crystals(), 7);
    world.crystals->BuyCrystals(5);
    handler.Reset();

    EXPECT_EQ(world.crystals->Crystals(), 12);
    EXPECT_EQ(world.crystals->CrystalsText(), "12");
    // The braces make a list with the single entry 5, not five entries. The 3 crystals spent while
    // the handler was subscribed left no entry.
    EXPECT_EQ(reported, std::vector<int>{5});

    world.crystals->AddCrystals(3);
    EXPECT_EQ(world.crystals->Crystals(), 15);
    EXPECT_TRUE(reported.size() == 1) << "only a store purchase is reported";
}

}  // namespace
}  // namespace tankyard
