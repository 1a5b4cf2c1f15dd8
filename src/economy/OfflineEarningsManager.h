#pragma once

#include <chrono>
#include <optional>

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
// One instance lives for the process; tests start each case from a fresh one with Reset().
class OfflineEarningsManager {
public:
    static constexpr Duration DEFAULT_OFFLINE_TIME = std::chrono::hours(1);
    // 0.1, with coefficient 1 and scale 1.
    static const Decimal& DEFAULT_OFFLINE_PRODUCTION_MODIFIER();

    static OfflineEarningsManager& Instance();
    static void Reset();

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

    // The payout for the time since LastTimeInGame, with the base production of the world's
    // MoneyController, the world's UTC clock, and every step written to the world's log. It pays
    // nothing itself and leaves LastTimeInGame alone. Exactly zero when LastTimeInGame is none,
    // and when the clock stands earlier than it: a clock set back never takes cash away.
    [[nodiscard]] BigNumber CalculateOfflineEarnings(engine::World& world) const;

private:
    OfflineEarningsManager();

    std::optional<Timestamp> lastTimeInGame_;
    Duration offlineMaxTime_ = DEFAULT_OFFLINE_TIME;
    Decimal offlineProductionModifier_;
};

}  // namespace tankyard
