#pragma once

#include "numbers/Decimal.h"
#include "numbers/Duration.h"

namespace tankyard {

// A kind of boost the player can start: which table entry it starts or extends, with which
// multiplier and for how long, and how many uses the player holds.
class UserBoost {
public:
    UserBoost(unsigned boostId, Decimal boostMultiplier, Duration boostDuration)
        : boostId_(boostId), boostMultiplier_(boostMultiplier), boostDuration_(boostDuration) {}
    virtual ~UserBoost() = default;
    UserBoost(const UserBoost&) = default;
    UserBoost& operator=(const UserBoost&) = default;

    [[nodiscard]] unsigned BoostId() const { return boostId_; }
    [[nodiscard]] const Decimal& BoostMultiplier() const { return boostMultiplier_; }
    [[nodiscard]] Duration BoostDuration() const { return boostDuration_; }

    // Callers check the count before they spend a use; it goes negative only if one does not.
    [[nodiscard]] int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }

private:
    unsigned boostId_;
    Decimal boostMultiplier_;
    Duration boostDuration_;
    int count_ = 0;
};

}  // namespace tankyard
