/*
 * Passes the base a zero price and an empty part list.
 */
#include "design/ComingSoon.h"

namespace tankyard {

ComingSoon::ComingSoon(VehicleCategory category)
    : VehicleGameDesign(BigNumber(0), {}), category_(category) {}

}  // namespace tankyard
