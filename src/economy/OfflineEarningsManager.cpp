/*
 * Works out what the player earned while away and keeps the time that the next save will need.
 * Each frame moves latestTime_ forward, never back, and compares the device clock with engine time
 * to log jumps. LoadSavedTime supplies the moment the game was left; until it has run, the ledger
 * has no time away to pay. CalculateOfflineLedger then limits the time away, lets AddEarnings fill
 * in the amounts and logs them. It only reports: adding the cash to the balance is left to the
 * caller.
 */
#include "economy/OfflineEarningsManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "economy/MoneyController.h"
#include "economy/ProductionBoostController.h"
#include "economy/WorldService.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"

namespace tankyard {

namespace {

constexpr std::string_view PREFIX = "OfflineEarningsManager :: ";

// Divides as floating point to keep the part of a second that integer division would drop.
double Seconds(Duration duration) {
    return static_cast<double>(duration.count()) / static_cast<double>(Duration::period::den);
}

// Rounds down, so 600.9 s counts as 600. The earnings use this form and the log texts use Seconds.
std::int64_t WholeSeconds(Duration duration) {
    return std::chrono::floor<std::chrono::seconds>(duration).count();
}

// Without a format argument std::to_chars gives the shortest text that reads back as the same
// double, whatever the locale. That always fits in 32 characters, so the error code needs no
// check. It writes no terminating zero, hence the string built from two pointers.
std::string DoubleText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// "3h 5m (11100 s)": the display form, and the exact seconds for a move of less than a second.
std::string SizeText(Duration size) {
    const std::string shown = MathUtils::FormatTime(size, TimeUnitNames::Short);
    return (shown.empty() ? "" : shown + " ") + "(" + DoubleText(Seconds(size)) + " s)";
}

}  // namespace

// A local static is built at the first call, so it is ready for the constructor whatever order
// other static objects are initialised in.
const Decimal& OfflineEarningsManager::DEFAULT_OFFLINE_PRODUCTION_MODIFIER() {
    static const Decimal modifier = Decimal::FromCoefficient(1, 1);
    return modifier;
}

OfflineEarningsManager::OfflineEarningsManager()
    : offlineProductionModifier_(DEFAULT_OFFLINE_PRODUCTION_MODIFIER()) {}

OfflineEarningsManager& OfflineEarningsManager::Instance(const engine::World& world) {
    return FindWorldService<OfflineEarningsManager>(world, "OfflineEarningsManager");
}

void OfflineEarningsManager::Awake() {
    latestTime_ = Now();
}

void OfflineEarningsManager::Update() {
    const Timestamp now = Now();
    WatchForClockJump(now);
    // Taking the later of the two keeps the time from moving back with the clock. If the clock is
    // set from 12:00 to 11:00, it stays at 12:00 until the clock has passed that again.
    latestTime_ = MathUtils::MaxTime(latestTime_, now);
}

void OfflineEarningsManager::OnApplicationPause(bool /*paused*/) {
    // Set on both pausing and resuming, so the next check knows of a pause that began and ended
    // between two frames.
    pauseSeen_ = true;
}

Timestamp OfflineEarningsManager::Now() const {
    return Timestamp::FromTicks(GetWorld().GetClock().UtcNowTicks(), TimestampKind::Utc);
}

// Engine time stands while the application is paused and the clock runs on, so across a pause
// only a move backwards is a jump.
void OfflineEarningsManager::WatchForClockJump(Timestamp now) {
    const engine::World& world = GetWorld();
    // The exchange stands first so that the flag is cleared at every check. After the ||, it would
    // be skipped while the application is paused, and the old flag would excuse a later jump.
    const bool paused = std::exchange(pauseSeen_, false) || world.IsApplicationPaused();
    // The lead of the clock over engine time stays constant while both run evenly. If the clock
    // moves on by 3600 s during 1 s of engine time, the lead grows by 3599 s, and that growth is
    // the jump.
    const Duration lead(now.Ticks() - world.GetTime().ElapsedTicks());
    const std::optional<Duration> previous = std::exchange(clockLead_, lead);
    // The first check has no earlier lead to compare with and only stores one.
    if (!previous) {
        return;
    }
    const Duration jump = lead - *previous;
    // A difference of exactly the tolerance is ignored in both directions.
    if (jump < -CLOCK_JUMP_TOLERANCE) {
        GetWorld().GetLog().Warning(std::string(PREFIX) + "The device clock jumped back by " +
                                    SizeText(-jump) + "; the saved time stays where it was.");
    } else if (jump > CLOCK_JUMP_TOLERANCE && !paused) {
        GetWorld().GetLog().Warning(std::string(PREFIX) + "The device clock jumped forward by " +
                                    SizeText(jump) + "; it pays nothing while the game runs.");
    }
}

void OfflineEarningsManager::LoadSavedTime(Timestamp savedTime) {
    // The saved time is kept even when it lies in the future. CalculateOfflineLedger then sees a
    // clock earlier than the time left and pays nothing.
    lastTimeInGame_ = savedTime;
    const Timestamp now = Now();
    if (savedTime > now) {
        GetWorld().GetLog().Warning(std::string(PREFIX) + "The saved time is " +
                                    SizeText(savedTime - now) +
                                    " later than the device clock: the clock was set back since "
                                    "the last game. The save keeps the saved time.");
    }
    // A saved time ahead of the clock becomes the latest time, so the clock has to catch up with
    // it before the time moves on.
    latestTime_ = MathUtils::MaxTime(latestTime_, savedTime);
}

// Runs the whole calculation again, log lines included, at each call.
BigNumber OfflineEarningsManager::CalculateOfflineEarnings() const {
    return CalculateOfflineLedger().earnings;
}

OfflineLedger OfflineEarningsManager::CalculateOfflineLedger() const {
    OfflineLedger ledger;
    ledger.now = Now();
    // Without a saved time the departure counts as now, which makes the time away zero.
    ledger.leftAt = lastTimeInGame_.value_or(ledger.now);
    ledger.offlineMaxTime = offlineMaxTime_;
    ledger.offlineProductionModifier = offlineProductionModifier_;
    // A limit from a save may reach past the last representable moment; the limit fills there.
    ledger.capFillsAt =
            ledger.now + MathUtils::MinTime(offlineMaxTime_,
                                            Duration(Timestamp::MAX_TICKS - ledger.now.Ticks()));
    if (!lastTimeInGame_.has_value()) {
        return ledger;
    }
    engine::Log& log = GetWorld().GetLog();
    if (ledger.now < ledger.leftAt) {
        log.Warning(std::string(PREFIX) + "The device clock (" +
                    std::to_string(ledger.now.Ticks()) +
                    ") is earlier than the last time in game (" +
                    std::to_string(ledger.leftAt.Ticks()) + ") by " +
                    SizeText(ledger.leftAt - ledger.now) + "; nothing is paid for the time away.");
        return ledger;
    }
    ledger.timeAway = ledger.now - ledger.leftAt;
    // Five hours away under a limit of two gives two paid hours and three cut off.
    ledger.paidTime = MathUtils::MinTime(ledger.timeAway, offlineMaxTime_);
    ledger.cutOffTime = ledger.timeAway - ledger.paidTime;
    // AddEarnings uses the controller without a null check, so this test must come before it.
    if (GetWorld().FindObjectOfType<MoneyController>() == nullptr) {
        log.Error(std::string(PREFIX) +
                  "No MoneyController is loaded; nothing is paid for the time away.");
        return ledger;
    }
    AddEarnings(ledger);
    LogEarnings(ledger);
    return ledger;
}

// Needs leftAt and paidTime to be set already. Starts from the production with prestige applied,
// then adds the share of each boost that runs out.
void OfflineEarningsManager::AddEarnings(OfflineLedger& ledger) const {
    const engine::World& world = GetWorld();
    ledger.baseProduction = world.FindObjectOfType<MoneyController>()->CalculateBaseProduction();
    const ProductionBoostController& boosts = ProductionBoostController::Instance(world);
    ledger.production = boosts.ApplyPrestige(ledger.baseProduction);
    const Timestamp end = ledger.leftAt + ledger.paidTime;

    Duration longest = Duration::zero();
    for (const auto& [id, boost] : boosts.Boosts()) {
        // A boost without an expiration has no end to measure, so it gets no share of its own
        // here.
        if (!boost.expirationTime.has_value()) {
            continue;
        }
        // A boost pays no further than the paid time, even if it was still running when the player
        // came back.
        const Timestamp boostEnd = MathUtils::MinTime(*boost.expirationTime, end);
        // This one had expired before the player left. One that ends exactly at that moment
        // passes, but with zero time and zero earnings.
        if (boostEnd < ledger.leftAt) {
            continue;
        }
        const Duration covered = boostEnd - ledger.leftAt;
        // Boosts that overlap are paid separately and added, not multiplied together. A production
        // of 10 with a multiplier of 2 over 600 s gives 12000.
        const BigNumber earnings = ledger.production * boost.multiplier * WholeSeconds(covered);
        ledger.boosts.push_back({id, boost.multiplier, covered, earnings});
        ledger.boostedEarnings += earnings;
        longest = std::max(longest, covered);
    }
    // Plain production fills only the time after the longest boost. With 3600 s paid and boosts of
    // 600 s and 300 s, 3000 s are left, worth 30000 at a production of 10. As no boost reaches
    // past the paid time, this is never negative.
    ledger.unboostedTime = ledger.paidTime - longest;
    ledger.unboostedEarnings = ledger.production * WholeSeconds(ledger.unboostedTime);
    ledger.summedEarnings = ledger.boostedEarnings + ledger.unboostedEarnings;
    // The modifier applies to the boosted and the plain share alike: a sum of 42000 with a
    // modifier of 0.5 pays 21000.
    ledger.earnings = ledger.summedEarnings * BigNumber(offlineProductionModifier_);
}

void OfflineEarningsManager::LogEarnings(const OfflineLedger& ledger) const {
    engine::Log& log = GetWorld().GetLog();
    const BigNumber& production = ledger.production;
    log.Info(std::string(PREFIX) + "Production = " + ledger.baseProduction.ToString());
    for (const OfflineLedger::BoostShare& boost : ledger.boosts) {
        // Fractional seconds are used here, while the ledger's amounts come from whole ones. For
        // 600.9 s at a production of 10 and a multiplier of 2, this line shows about 12018 where
        // the ledger holds 12000.
        const double coveredSeconds = Seconds(boost.covered);
        log.Info(std::string(PREFIX) + "Boosted offline earnings = Production(" +
                 production.ToString() + ") * Boost Multiplier(" + boost.multiplier.ToString() +
                 ") * Boost Duration(" + DoubleText(coveredSeconds) +
                 ") = " + (production * boost.multiplier * BigNumber(coveredSeconds)).ToString());
        const double maxSeconds = Seconds(ledger.offlineMaxTime);
        log.Info(std::string(PREFIX) + "Non Boosted offline earnings = Production(" +
                 production.ToString() + ") * (Offline max time(" + DoubleText(maxSeconds) +
                 ") - Boost Duration(" + DoubleText(coveredSeconds) +
                 ")) = " + (production * BigNumber(maxSeconds - coveredSeconds)).ToString());
    }
    log.Info(std::string(PREFIX) + "Summed offline earnings = Boosted offline earnings(" +
             ledger.boostedEarnings.ToString() + ") + Non Boosted offline earnings(" +
             ledger.unboostedEarnings.ToString() + ") = " + ledger.summedEarnings.ToString());
    log.Info(std::string(PREFIX) + "Offline earnings = Summed offline earnings(" +
             ledger.summedEarnings.ToString() + ") * Offline production modifier(" +
             ledger.offlineProductionModifier.ToString() + ") = " + ledger.earnings.ToString());
    log.Info(std::string(PREFIX) + "Result = " + ledger.earnings.ToString());
}

}  // namespace tankyard
