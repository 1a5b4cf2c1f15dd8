/*
 * Works out a part's stage prices once, at construction, and turns them into running sums that
 * answer cost questions later. The prices go from CalculateBuildCosts into BuildCosts and from
 * there into SumBuildCosts, which also rejects negative ones. BuildCostSum subtracts two running
 * sums, and AffordableBuildCostCount searches them, which is only correct because they never
 * decrease. Nothing changes after construction, so the views into the block of sums stay valid as
 * long as the design.
 */
#include "design/VehiclePartGameDesign.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "numbers/BigInteger.h"

namespace tankyard {

namespace {

// Truncation goes towards zero, so only a negative fraction needs the correction: -2.5 truncates
// to -2 and becomes -3, while 2.5 stays 2.
Decimal Floor(const Decimal& value) {
    const Decimal truncated = value.Truncate();
    return value < truncated ? truncated - 1 : truncated;
}

}  // namespace

// A text that is passed in wins over the composed one, even when it is empty. A negative price
// throws from the last initialiser, so no half-made design is left behind.
VehiclePartGameDesign::VehiclePartGameDesign(
        std::string name, const BigNumber& start, const BigNumber& increment,
        const BigNumber& stepIncrease, const Decimal& step, BigNumber production,
        std::vector<BigNumber> upgradeCosts, int32_t stagesCount,
        std::optional<RequirementMap> requirements, std::optional<std::string> requirementsText)
    : Name(std::move(name)),
      StagesCount(stagesCount),
      Production(std::move(production)),
      UpgradeCosts(std::move(upgradeCosts)),
      Requirements(std::move(requirements)),
      RequirementsText(requirementsText ? std::move(*requirementsText) : ComposeRequirementsText()),
      BuildCosts(CalculateBuildCosts(start, increment, stepIncrease, step)),
      runningSums_(SumBuildCosts(Name, BuildCosts)) {}

std::vector<BigNumber> VehiclePartGameDesign::CalculateBuildCosts(const BigNumber& start,
                                                                  const BigNumber& increment,
                                                                  const BigNumber& stepIncrease,
                                                                  const Decimal& step) const {
    std::vector<BigNumber> costs;
    // A stage count of one, zero or less still yields the start price.
    costs.reserve(StagesCount > 1 ? static_cast<std::size_t>(StagesCount) : 1);
    costs.push_back(start);
    Decimal threshold = step;
    // The floor only changes with the threshold, and stage indices are small integers, so the
    // per-stage test compares plain integers; the parts' 290 000 prices are built at start-up.
    int thresholdFloor = static_cast<int>(Floor(threshold));
    for (int32_t i = 1; i < StagesCount; ++i) {
        BigInteger candidate = costs.back().Value() + increment.Value();
        // The rise goes into the running price, so later stages inherit it. With step 0 the
        // threshold stays at 0 and this branch runs at every stage, which changes nothing as long
        // as stepIncrease is 0 too.
        if (i > thresholdFloor) {
            candidate += stepIncrease.Value();
            threshold = threshold + step;
            thresholdFloor = static_cast<int>(Floor(threshold));
        }
        costs.emplace_back(std::move(candidate), IgnorePrecision::Yes);
    }
    return costs;
}

std::string VehiclePartGameDesign::ComposeRequirementsText() const {
    if (!Requirements)
        return "";
    std::string text;
    for (const auto& [part, stages] : *Requirements) {
        if (!text.empty())
            text += " / ";
        text += std::to_string(stages);
        text += ' ';
        text += part->Name;
    }
    return text;
}

// Two passes: the first checks the prices and finds the grand total, whose width fits every
// smaller sum, and the second writes the sums. Prices 2, 2, 2, 3 give the entries 0, 2, 4, 6, 9.
VehiclePartGameDesign::RunningSums VehiclePartGameDesign::SumBuildCosts(
        const std::string& name, const std::vector<BigNumber>& buildCosts) {
    BigInteger total;
    for (const BigNumber& cost : buildCosts) {
        if (cost < BigNumber::ZERO()) {
            throw std::invalid_argument("VehiclePartGameDesign :: " + name +
                                        " has the negative stage price " + cost.ToString());
        }
        total += cost.Value();
    }
    // A total of zero has no limbs in GMP, hence the minimum width of one.
    RunningSums sums{std::max<std::size_t>(mpz_size(total.get_mpz_t()), 1), {}};
    sums.limbs.resize((buildCosts.size() + 1) * sums.limbsPerSum);
    BigInteger running;
    for (std::size_t k = 0; k < buildCosts.size(); ++k) {
        running += buildCosts[k].Value();
        // The limbs above a smaller sum's own stay zero from the resize.
        std::copy_n(mpz_limbs_read(running.get_mpz_t()), mpz_size(running.get_mpz_t()),
                    sums.limbs.begin() + static_cast<std::ptrdiff_t>((k + 1) * sums.limbsPerSum));
    }
    return sums;
}

// k may be at most BuildCosts.size() and is not checked. GMP drops the zero limbs above a smaller
// value when it sets up the view.
mpz_srcptr VehiclePartGameDesign::RunningSum(std::size_t k, mpz_ptr view) const {
    return mpz_roinit_n(view, runningSums_.limbs.data() + k * runningSums_.limbsPerSum,
                        static_cast<mp_size_t>(runningSums_.limbsPerSum));
}

BigNumber VehiclePartGameDesign::BuildCostSum(std::size_t first, std::size_t count) const {
    const std::size_t start = std::min(first, BuildCosts.size());
    // The count is cut before it is added, so a huge count cannot overflow; a first index past the
    // end gives an empty range and the sum 0.
    const std::size_t end = start + std::min(count, BuildCosts.size() - start);
    mpz_t endView;
    mpz_t startView;
    BigInteger sum;
    mpz_sub(sum.get_mpz_t(), RunningSum(end, endView), RunningSum(start, startView));
    return BigNumber(std::move(sum), IgnorePrecision::Yes);
}

// With prices 2, 2, 2, 3, first 1 and money 5, the limit is 5 + 2 = 7. The probe at end 3 finds 6
// and accepts two stages, the probe at end 4 finds 9 and refuses, so the answer is 2.
std::size_t VehiclePartGameDesign::AffordableBuildCostCount(std::size_t first,
                                                            const BigNumber& money) const {
    const std::size_t start = std::min(first, BuildCosts.size());
    // A run of prices from start to end is affordable while the running sum at end stays within
    // the money plus the running sum at start, so one addition serves every comparison.
    mpz_t startView;
    BigInteger limit;
    mpz_add(limit.get_mpz_t(), money.Value().get_mpz_t(), RunningSum(start, startView));
    // A binary search over the ends start + 1 .. size written out: clang 14 cannot instantiate
    // std::views::iota with GCC 12's library, and the fuzz targets build with clang 14.
    std::size_t affordable = 0;
    std::size_t unknown = BuildCosts.size() - start;
    // The first affordable stages are known to be payable, and those beyond affordable + unknown
    // are known not to be. Equal sums count as payable, so free stages are included; negative
    // money gives 0.
    while (unknown > 0) {
        const std::size_t half = unknown / 2;
        mpz_t endView;
        if (mpz_cmp(RunningSum(start + affordable + half + 1, endView), limit.get_mpz_t()) <= 0) {
            affordable += half + 1;
            unknown -= half + 1;
        } else {
            unknown = half;
        }
    }
    return affordable;
}

}  // namespace tankyard
