#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "vehicles/VehiclePartModel.h"

namespace tankyard {

// The build shop's prices as they are defined, one stage at a time along the part's price list.
// The part model computes them from running sums instead; the tests hold it to these results
// exactly and the benchmarks measure it against them. A stage outside 0 to StagesCount reads as
// the model reads it: below 0 as 0, beyond the count as a finished part.

inline std::size_t StepByStepFirstUnbuilt(const VehiclePartModel& part) {
    return std::min(static_cast<std::size_t>(std::max(part.Stage(), 0)),
                    part.PartGameDesign().BuildCosts.size());
}

// The sum of the next amount prices, or of all that remain when fewer do.
inline BigNumber StepByStepBuildCost(const VehiclePartModel& part, int32_t amount) {
    const auto& costs = part.PartGameDesign().BuildCosts;
    const std::size_t first = StepByStepFirstUnbuilt(part);
    const std::size_t end =
            first + std::min(costs.size() - first, static_cast<std::size_t>(std::max(amount, 0)));
    BigNumber total;
    for (std::size_t i = first; i < end; ++i)
        total += costs[i];
    return total;
}

// Adds the next prices while their running sum stays within money. On return money holds that
// sum, or the first price alone when not even that one fits.
inline int32_t StepByStepBuildAmount(const VehiclePartModel& part, BigNumber& money) {
    const auto& costs = part.PartGameDesign().BuildCosts;
    BigNumber running;
    int32_t count = 0;
    for (std::size_t i = StepByStepFirstUnbuilt(part); i < costs.size(); ++i) {
        running += costs[i];
        if (running > money) {
            if (count > 0)
                running -= costs[i];
            money = running;
            return count;
        }
        ++count;
    }
    money = running;
    return count;
}

}  // namespace tankyard
