#pragma once

#include <vector>

#include "ProceduralVehicle.h"
#include "RgbaImage.h"

namespace tankyard {

// The finished vehicles side by side on one sheet, two per row, all drawn to one scale so
// their sizes compare, each named under its picture.
class ContactSheet {
public:
    ContactSheet() = delete;

    static RgbaImage Render(const std::vector<ProceduralVehicle>& vehicles);
};

}  // namespace tankyard
