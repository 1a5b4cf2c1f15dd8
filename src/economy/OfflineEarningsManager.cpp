#include "economy/OfflineEarningsManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "economy/MoneyController.h"
#include "economy/ProductionBoostController.h"
#include "economy/WorldService.h"
#include "engine/World.h"
#include "numbers/MathUtils.h"

namespace tankyard {

namespace {

constexpr std::string_view PREFIX = "OfflineEarningsManager :: ";

double Seconds(Duration duration) {
    return static_cast<double>(duration.count()) / static_cast<double>(Duration::period::den);
}

std::int64_t WholeSeconds(Duration duration) {
    return std::chrono::floor<std::chrono::seconds>(duration).count();
}

std::string DoubleText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

const Decimal& OfflineEarningsManager::DEFAULT_OFFLINE_PRODUCTION_MODIFIER() {
    static const Decimal modifier = Decimal::FromCoefficient(1, 1);
    return modifier;
}

OfflineEarningsManager::OfflineEarningsManager()
    : offlineProductionModifier_(DEFAULT_OFFLINE_PRODUCTION_MODIFIER()) {}

OfflineEarningsManager& OfflineEarningsManager::Instance(const engine::World& world) {
    return FindWorldService<OfflineEarningsManager>(world, "OfflineEarningsManager");
}

BigNumber OfflineEarningsManager::CalculateOfflineEarnings() const {
    if (!lastTimeInGame_.has_value()) {
        return BigNumber::ZERO();
    }
    engine::World& world = GetWorld();
    engine::Log& log = world.GetLog();
    const Timestamp start = *lastTimeInGame_;
    const Timestamp now = Timestamp::FromTicks(world.GetClock().UtcNowTicks(), TimestampKind::Utc);
    if (now < start) {
        log.Warning(std::string(PREFIX) + "The device clock (" + std::to_string(now.Ticks()) +
                    ") is earlier than the last time in game (" + std::to_string(start.Ticks()) +
                    "); nothing is paid for the time away.");
        return BigNumber::ZERO();
    }
    const MoneyController* money = world.FindObjectOfType<MoneyController>();
    if (money == nullptr) {
        log.Error(std::string(PREFIX) +
                  "No MoneyController is loaded; nothing is paid for the time away.");
        return BigNumber::ZERO();
    }
    const Timestamp end = MathUtils::MinTime(now, start + offlineMaxTime_);
    const Duration away = end - start;

    const BigNumber base = money->CalculateBaseProduction();
    log.Info(std::string(PREFIX) + "Production = " + base.ToString());
    const ProductionBoostController& boosts = ProductionBoostController::Instance(world);
    const BigNumber production = boosts.ApplyPrestige(base);

    BigNumber boosted = BigNumber::ZERO();
    Duration longest = Duration::zero();
    for (const auto& [id, boost] : boosts.Boosts()) {
        if (!boost.expirationTime.has_value()) {
            continue;
        }
        const Timestamp boostEnd = MathUtils::MinTime(*boost.expirationTime, end);
        if (boostEnd < start) {
            continue;
        }
        const Duration covered = boostEnd - start;
        boosted += production * boost.multiplier * WholeSeconds(covered);
        longest = std::max(longest, covered);

        const double coveredSeconds = Seconds(covered);
        log.Info(std::string(PREFIX) + "Boosted offline earnings = Production(" +
                 production.ToString() + ") * Boost Multiplier(" + boost.multiplier.ToString() +
                 ") * Boost Duration(" + DoubleText(coveredSeconds) +
                 ") = " + (production * boost.multiplier * BigNumber(coveredSeconds)).ToString());
        const double maxSeconds = Seconds(offlineMaxTime_);
        log.Info(std::string(PREFIX) + "Non Boosted offline earnings = Production(" +
                 production.ToString() + ") * (Offline max time(" + DoubleText(maxSeconds) +
                 ") - Boost Duration(" + DoubleText(coveredSeconds) +
                 ")) = " + (production * BigNumber(maxSeconds - coveredSeconds)).ToString());
    }
    const BigNumber unboosted = production * WholeSeconds(away - longest);
    const BigNumber sum = boosted + unboosted;
    log.Info(std::string(PREFIX) + "Summed offline earnings = Boosted offline earnings(" +
             boosted.ToString() + ") + Non Boosted offline earnings(" + unboosted.ToString() +
             ") = " + sum.ToString());

    const BigNumber result = sum * BigNumber(offlineProductionModifier_);
    log.Info(std::string(PREFIX) + "Offline earnings = Summed offline earnings(" + sum.ToString() +
             ") * Offline production modifier(" + offlineProductionModifier_.ToString() +
             ") = " + result.ToString());
    log.Info(std::string(PREFIX) + "Result = " + result.ToString());
    return result;
}

}  // namespace tankyard
