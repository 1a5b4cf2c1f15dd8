#pragma once

#include <cstdint>

namespace tankyard {

// The kinds of prize a segment of the prize wheel can hold. The values never change meaning: a
// prize table written elsewhere names them by number.
enum class PrizeType : std::int32_t {
    SPINS = 0,
    BOOST_X2 = 1,
    BOOST_X4 = 2,
    BOOST_X6 = 3,
    TIME_WARP = 4,
    CRYSTALS = 5,
};

}  // namespace tankyard
