#pragma once

#include "ui/vehicles/UIVehicleIconedButton.h"

namespace tankyard {

// The face of a placeholder entry, a vehicle still to come: its template's "Coming soon" and no
// icon, since a placeholder has no model. It takes no taps and never raises OnClick.
class UIComingSoonVehicleButton final : public UIVehicleIconedButton {};

}  // namespace tankyard
