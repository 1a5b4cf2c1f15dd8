#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

namespace tankyard {

// Picks segment indices with replacement, each with the probability of its weight in the total.
// A negative weight counts as 0, and a table whose weights are all 0 picks nothing: the wheel
// then refuses to spin rather than hand out a prize that was meant never to come.
class PrizeSelector {
public:
    PrizeSelector(std::span<const int> weights, std::uint32_t seed);

    // At least one weight above 0.
    [[nodiscard]] bool CanPick() const { return canPick_; }
    // An index into the weights given; needs CanPick.
    [[nodiscard]] std::size_t Pick();

private:
    std::mt19937 engine_;
    std::discrete_distribution<std::size_t> distribution_;
    bool canPick_ = false;
};

}  // namespace tankyard
