#pragma once

#include <chrono>
#include <optional>

#include "engine/Component.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"
#include "numbers/Duration.h"
#include "numbers/Timestamp.h"

namespace tankyard::engine {
class World;
}

namespace tankyard {

// What the vehicles produced while the game was closed or in the background: production at the
// prestige multiplier for the time away, limited to OfflineMaxTime, each temporary boost adding
// its multiplier for the part of that time it covered, all reduced by OfflineProductionModifier.
// It is a component of the start-up scene's services object, so its values live for the whole
// run, across loads of the game scene, and each world has its own.
class OfflineEarningsManager final : public engine::Component {
public:
    static constexpr Duration DEFAULT_OFFLINE_TIME = std::chrono::hours(1);
    // 0.1, with coefficient 1 and scale 1.
    static const Decimal& DEFAULT_OFFLINE_PRODUCTION_MODIFIER();

    // The manager of the world's start-up scene. Throws std::logic_error when the world has none,
    // which means the start-up scene was not loaded first.
    static OfflineEarningsManager& Instance(const engine::World& world);

    OfflineEarningsManager();

    // When the player left; none until the save or the pause handler sets it. Never cleared, so
    // each calculation measures from that moment.
    [[nodiscard]] const std::optional<Timestamp>& LastTimeInGame() const { return lastTimeInGame_; }
    void SetLastTimeInGame(std::optional<Timestamp> time) { lastTimeInGame_ = time; }

    [[nodiscard]] Duration OfflineMaxTime() const { return offlineMaxTime_; }
    void SetOfflineMaxTime(Duration time) { offlineMaxTime_ = time; }

    [[nodiscard]] const Decimal& OfflineProductionModifier() const {
        return offlineProductionModifier_;
    }
    void SetOfflineProductionModifier(const Decimal& modifier) {
        offlineProductionModifier_ = modifier;
    }

    // The payout for the time since LastTimeInGame, with the base production of its world's
    // MoneyController, its world's UTC clock, and every step written to its world's log. It pays
    // nothing itself and leaves LastTimeInGame alone. Exactly zero when LastTimeInGame is none,
    // and when the clock stands earlier than it: a clock set back never takes cash away.
    [[nodiscard]] BigNumber CalculateOfflineEarnings() const;

private:
    std::optional<Timestamp> lastTimeInGame_;
    Duration offlineMaxTime_ = DEFAULT_OFFLINE_TIME;
    Decimal offlineProductionModifier_;
};

}  // namespace tankyard
