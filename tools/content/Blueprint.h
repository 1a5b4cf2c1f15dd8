#pragma once

#include <map>
#include <string>

#include "PartShapes.h"
#include "ProceduralVehicle.h"

namespace tankyard {

// What one vehicle's code describes: its colours and the pieces of each part, keyed by the
// part's design name.
struct Blueprint {
    Palette palette;
    std::map<std::string, PartShapes::Pieces> parts;
};

// Linear colour from 8-bit sRGB, so palettes can be written as painters name them.
glm::vec3 Srgb(int red, int green, int blue);

// The finishes every vehicle shares; each blueprint sets its own paint and accent.
Palette StandardPalette(glm::vec3 paint, glm::vec3 accent);

}  // namespace tankyard
