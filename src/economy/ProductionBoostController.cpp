/*
 * Keeps the production multipliers in one small list that is searched by id and changed through
 * SetBoost and RemoveBoost. StartOrExtendBoost works out a new duration and end from the entry it
 * finds and hands both to SetBoost. ActiveBoosts, CombinedBoost and TryGetBoost test entries
 * against the world's UTC clock, while GetBoostMultiplier reads an entry whatever its time. A
 * lapsed entry is not erased by these queries: it stays in the list until it is replaced or
 * removed.
 */
#include "economy/ProductionBoostController.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "economy/WorldService.h"
#include "engine/World.h"

namespace tankyard {

namespace {

using std::chrono::seconds;

}  // namespace

ProductionBoostController& ProductionBoostController::Instance(const engine::World& world) {
    return FindWorldService<ProductionBoostController>(world, "ProductionBoostController");
}

std::span<const InventoryBoost> ProductionBoostController::INVENTORY_CATALOGUE() {
    // The durations are those of the catalogue; the constant names of ids 2 to 4 suggest longer
    // ones, which the game never used.
    static const InventoryBoost catalogue[] = {
            InventoryBoost(BOOST_ID_X2_M5, 2, seconds(300), 0),
            InventoryBoost(BOOST_ID_X4_S300, 4, seconds(240), 15),
            InventoryBoost(BOOST_ID_X6_S400, 6, seconds(360), 50),
            InventoryBoost(BOOST_ID_X8_S500, 8, seconds(480), 80),
    };
    // The array is static, so the span stays valid after the return.
    return catalogue;
}

// The inventory is a copy of the catalogue, so counts change per controller. The prestige entry
// goes in first and has neither duration nor expiration time.
ProductionBoostController::ProductionBoostController()
    : inventoryBoosts_(INVENTORY_CATALOGUE().begin(), INVENTORY_CATALOGUE().end()),
      shortBoosts_{
              UserBoost(BOOST_ID_X2_S30, 2, seconds(30)),
              UserBoost(BOOST_ID_X4_S30, 4, seconds(30)),
              UserBoost(BOOST_ID_X6_S30, 6, seconds(30)),
      },
      boosts_{{PRESTIGE_BOOST_ID, Boost{1, std::nullopt, std::nullopt}}} {}

Timestamp ProductionBoostController::Now() const {
    return Timestamp::FromTicks(GetWorld().GetClock().UtcNowTicks(), TimestampKind::Utc);
}

ProductionBoostController::BoostTable ProductionBoostController::ActiveBoosts() const {
    // One clock reading serves the whole loop, so no boost can lapse between two entries of the
    // same result.
    const Timestamp now = Now();
    BoostTable active;
    for (const auto& entry : boosts_) {
        if (entry.second.IsInForce(now)) {
            active.push_back(entry);
        }
    }
    return active;
}

Decimal ProductionBoostController::CombinedBoost() const {
    const Timestamp now = Now();
    Decimal combined = 1;
    for (const auto& [id, boost] : boosts_) {
        if (boost.IsInForce(now)) {
            combined *= boost.multiplier;
        }
    }
    return combined;
}

void ProductionBoostController::SetBoost(unsigned id, Decimal value,
                                         std::optional<Duration> duration,
                                         std::optional<Timestamp> expirationTime) {
    const Boost boost{value, duration, expirationTime};
    const auto found = std::find_if(boosts_.begin(), boosts_.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (found != boosts_.end()) {
        // Replacing in place keeps the entry's position, on which table order and the tie rule of
        // LatestEndingBoost rest.
        found->second = boost;
    } else {
        boosts_.emplace_back(id, boost);
    }
}

void ProductionBoostController::StartOrExtendBoost(const UserBoost& boost) {
    const Timestamp now = Now();
    // Compares addresses, not ids: the wheel's x2 boost shares id 1 but is another object, so it
    // leaves the activation time alone.
    if (&boost == &inventoryBoosts_.front()) {
        lastFreeBoostActivationTime_ = now;
    }
    const Boost* entry = Find(boost.BoostId());
    // An entry that expires exactly now still counts as running. One without an expiration time
    // does not, and is replaced by a timed one.
    const bool running =
            entry != nullptr && entry->expirationTime.has_value() && *entry->expirationTime >= now;
    if (running) {
        // The end moves by the full added time, while the total duration never shrinks. With 200 s
        // left of 300 s, another 300 s gives a duration of max(300, 500) = 500 s; a 30 s boost
        // gives max(300, 230) = 300 s and ends 230 s from now.
        const Duration oldDuration = entry->duration.value_or(Duration::zero());
        const Duration remaining = *entry->expirationTime - now;
        SetBoost(boost.BoostId(), boost.BoostMultiplier(),
                 std::max(oldDuration, remaining + boost.BoostDuration()),
                 *entry->expirationTime + boost.BoostDuration());
    } else {
        SetBoost(boost.BoostId(), boost.BoostMultiplier(), boost.BoostDuration(),
                 now + boost.BoostDuration());
    }
}

Decimal ProductionBoostController::GetBoostMultiplier(unsigned id) const {
    const Boost* entry = Find(id);
    return entry != nullptr ? entry->multiplier : Decimal(0);
}

bool ProductionBoostController::TryGetBoost(unsigned id, Boost& boost) const {
    const Boost* entry = Find(id);
    if (entry == nullptr) {
        return false;
    }
    // The copy comes before the test, so a lapsed entry is still handed out along with false. When
    // the id is missing, the caller's boost is left untouched.
    boost = *entry;
    return entry->IsInForce(Now());
}

void ProductionBoostController::RemoveBoost(unsigned id) {
    std::erase_if(boosts_, [id](const auto& entry) { return entry.first == id; });
}

bool ProductionBoostController::LatestEndingBoost(Timestamp& latestEndingBoostExpiration,
                                                  Duration& latestEndingBoostTotalDuration) const {
    bool found = false;
    latestEndingBoostExpiration = Timestamp();
    latestEndingBoostTotalDuration = Duration::zero();
    for (const auto& [id, boost] : ActiveBoosts()) {
        if (!boost.expirationTime.has_value()) {
            continue;
        }
        // An equal expiration is skipped too, which keeps the first of equal ones in table order.
        if (found && latestEndingBoostExpiration >= *boost.expirationTime) {
            continue;
        }
        found = true;
        latestEndingBoostExpiration = *boost.expirationTime;
        latestEndingBoostTotalDuration =
                boost.duration.value_or(Duration(std::numeric_limits<Duration::rep>::min()));
    }
    return found;
}

BigNumber ProductionBoostController::ApplyPrestige(const BigNumber& production) const {
    // A missing entry reads as 0, so without the prestige entry the product would be zero.
    return production * GetBoostMultiplier(PRESTIGE_BOOST_ID);
}

const Boost* ProductionBoostController::Find(unsigned id) const {
    const auto found = std::find_if(boosts_.begin(), boosts_.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    // The pointer leads into the vector, so use it before an insertion or removal can move the
    // entries.
    return found != boosts_.end() ? &found->second : nullptr;
}

}  // namespace tankyard
