#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "economy/Boost.h"
#include "economy/InventoryBoost.h"
#include "economy/UserBoost.h"
#include "engine/Component.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard::engine {
class World;
}

namespace tankyard {

// Every multiplier on cash production, in one table of timed boosts. Entry 0 is the permanent
// prestige multiplier; the other entries are started from the boost inventory or by the prize
// wheel and lapse. The controller also holds the inventory and the catalogue of the wheel's short
// boosts. It is a component of the start-up scene's services object, so its state lives for the
// whole run, across loads of the game scene, and each world has its own. Which boosts are in
// force is decided by the UTC clock of its world.
class ProductionBoostController final : public engine::Component {
public:
    static constexpr unsigned PRESTIGE_BOOST_ID = 0;
    static constexpr unsigned BOOST_ID_X2_M5 = 1;
    static constexpr unsigned BOOST_ID_X4_S300 = 2;
    static constexpr unsigned BOOST_ID_X6_S400 = 3;
    static constexpr unsigned BOOST_ID_X8_S500 = 4;
    static constexpr unsigned BOOST_ID_X2_S30 = 1;
    static constexpr unsigned BOOST_ID_X4_S30 = 2;
    static constexpr unsigned BOOST_ID_X6_S30 = 3;

    // The table by id, enumerated in insertion order; it holds at most five entries.
    using BoostTable = std::vector<std::pair<unsigned, Boost>>;

    // The controller of the world's start-up scene. Throws std::logic_error when the world has
    // none, which means the start-up scene was not loaded first.
    static ProductionBoostController& Instance(const engine::World& world);

    // The inventory as a new game has it, every count 0. The save's checks read its ids and
    // durations without a world.
    static std::span<const InventoryBoost> INVENTORY_CATALOGUE();

    // A new game: the table with only the prestige entry (x1), every count 0, no free boost
    // activation time.
    ProductionBoostController();

    // The first inventory boost (id 1, x2, 5 minutes, free). StartOrExtendBoost recognises it by
    // identity, so pass this very object to record the free boost's activation time.
    [[nodiscard]] InventoryBoost& FREE_BOOST() { return inventoryBoosts_.front(); }

    // The UTC time of the controller's world; needs the controller to be in one.
    [[nodiscard]] Timestamp Now() const;

    // In the order of the boost panel and of the save.
    [[nodiscard]] std::span<InventoryBoost> InventoryBoosts() { return inventoryBoosts_; }
    [[nodiscard]] std::span<const InventoryBoost> InventoryBoosts() const {
        return inventoryBoosts_;
    }
    // The prize wheel's boosts: x2, x4 and x6 for 30 seconds each, sharing the inventory ids.
    [[nodiscard]] std::span<const UserBoost> ShortBoosts() const { return shortBoosts_; }

    [[nodiscard]] const BoostTable& Boosts() const { return boosts_; }
    // Only the boosts in force now, in table order.
    [[nodiscard]] BoostTable ActiveBoosts() const;
    // The product of the multipliers of every boost in force, the prestige multiplier included.
    [[nodiscard]] Decimal CombinedBoost() const;

    // Inserts entry id, or replaces it in place.
    void SetBoost(unsigned id, Decimal value, std::optional<Duration> duration,
                  std::optional<Timestamp> expirationTime);
    // Starts the boost, or lengthens its entry while it runs: uses stack in time, never in
    // strength, and the multiplier of the started kind replaces the entry's.
    void StartOrExtendBoost(const UserBoost& boost);
    // The entry's multiplier, in force or not; 0 when the id is not in the table.
    [[nodiscard]] Decimal GetBoostMultiplier(unsigned id) const;
    // Copies the entry out when present; true only when it is present and in force.
    bool TryGetBoost(unsigned id, Boost& boost) const;
    void RemoveBoost(unsigned id);
    // The boost in force that lapses last, of equal ones the first in table order. Its total
    // duration is the most negative Duration when the entry has none. False when no boost in
    // force has an expiration time.
    bool LatestEndingBoost(Timestamp& latestEndingBoostExpiration,
                           Duration& latestEndingBoostTotalDuration) const;

    // production times the prestige multiplier alone, without the temporary boosts.
    [[nodiscard]] BigNumber ApplyPrestige(const BigNumber& production) const;

    [[nodiscard]] const std::optional<Timestamp>& LastFreeBoostActivationTime() const {
        return lastFreeBoostActivationTime_;
    }
    void SetLastFreeBoostActivationTime(std::optional<Timestamp> time) {
        lastFreeBoostActivationTime_ = time;
    }

private:
    [[nodiscard]] const Boost* Find(unsigned id) const;

    std::vector<InventoryBoost> inventoryBoosts_;
    std::vector<UserBoost> shortBoosts_;
    BoostTable boosts_;
    std::optional<Timestamp> lastFreeBoostActivationTime_;
};

}  // namespace tankyard
