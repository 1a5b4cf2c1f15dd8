/*
 * Turns a table of integer weights into a random index: the constructor clamps the weights and
 * decides once whether a pick is possible, and Pick then draws from the stored distribution and
 * engine.
 */
#include "ui/wheel/PrizeSelector.h"

#include <algorithm>
#include <vector>

namespace tankyard {

namespace {

std::vector<double> NonNegative(std::span<const int> weights) {
    std::vector<double> result;
    result.reserve(weights.size());
    for (const int weight : weights) {
        result.push_back(static_cast<double>(std::max(weight, 0)));
    }
    return result;
}

}  // namespace

PrizeSelector::PrizeSelector(std::span<const int> weights, std::uint32_t seed) : engine_(seed) {
    const std::vector<double> cleaned = NonNegative(weights);
    canPick_ = std::any_of(cleaned.begin(), cleaned.end(), [](double w) { return w > 0; });
    // All-zero weights have no total to divide by, so the distribution stays at its default, which
    // only yields 0.
    if (canPick_) {
        distribution_ = std::discrete_distribution<std::size_t>(cleaned.begin(), cleaned.end());
    }
}

std::size_t PrizeSelector::Pick() {
    return distribution_(engine_);
}

}  // namespace tankyard
