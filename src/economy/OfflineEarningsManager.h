#pragma once

#include <chrono>
#include <optional>

#include "economy/OfflineLedger.h"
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
//
// It also keeps the game fair towards a device clock that moves: the time the save writes never
// goes back, and every jump of the clock against engine time is logged with its size.
class OfflineEarningsManager final : public engine::Component {
public:
    static constexpr Duration DEFAULT_OFFLINE_TIME = std::chrono::hours(1);
    // The clock and engine time drift apart by a frame's own work and by time syncs; only a move
    // beyond this is a jump worth a log line.
    static constexpr Duration CLOCK_JUMP_TOLERANCE = std::chrono::seconds(10);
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

    // The TIME of a loaded save: it becomes LastTimeInGame, and the save never writes an earlier
    // time from now on. A clock that stands earlier was set back since the save was written,
    // which is logged with its size.
    void LoadSavedTime(Timestamp savedTime);
    // What the save writes as TIME: the latest of the loaded TIME and of the clock as read once a
    // frame. A clock set back and forward again therefore finds the hours it had already paid
    // covered by the saved time, and they are not paid twice.
    [[nodiscard]] Timestamp TimeToSave() const { return latestTime_; }

    // The payout for the time since LastTimeInGame, with the base production of its world's
    // MoneyController, its world's UTC clock, and every step written to its world's log. It pays
    // nothing itself and leaves LastTimeInGame alone. Exactly zero when LastTimeInGame is none,
    // and when the clock stands earlier than it: a clock set back never takes cash away.
    [[nodiscard]] BigNumber CalculateOfflineEarnings() const;
    // The same calculation with every number it used; its earnings are CalculateOfflineEarnings'.
    [[nodiscard]] OfflineLedger CalculateOfflineLedger() const;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    [[nodiscard]] Timestamp Now() const;
    // Compares how far the clock moved since the last frame with how far engine time did.
    void WatchForClockJump(Timestamp now);
    // Fills the production, the boosts' shares and the sums of a ledger whose times are set.
    void AddEarnings(OfflineLedger& ledger) const;
    void LogEarnings(const OfflineLedger& ledger) const;

    std::optional<Timestamp> lastTimeInGame_;
    Timestamp latestTime_;
    // The clock minus engine time at the last frame; a jump of the clock changes it.
    std::optional<Duration> clockLead_;
    // A pause lets the clock run on while engine time stands, which is no jump.
    bool pauseSeen_ = false;
    Duration offlineMaxTime_ = DEFAULT_OFFLINE_TIME;
    Decimal offlineProductionModifier_;
};

}  // namespace tankyard
