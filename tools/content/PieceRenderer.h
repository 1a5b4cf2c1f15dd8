#pragma once

#include <vector>

#include "ProceduralVehicle.h"
#include "RgbaImage.h"

namespace tankyard {

// Renders pieces of a vehicle in their finished colours from a three-quarter view in front of
// and above the vehicle's left side, with a key light, a fill light and sky light.
class PieceRenderer {
public:
    struct View {
        int width = 128;
        int height = 128;
        int supersampling = 4;
        float yawDegrees = 38.0f;
        float pitchDegrees = 24.0f;
        // Share of each border left empty when the pieces are fitted to the image.
        float margin = 0.06f;
        // Zero fits the pieces to the image; a fixed value draws several images to one scale.
        float pixelsPerMetre = 0.0f;
    };

    PieceRenderer() = delete;

    static RgbaImage Render(const std::vector<const ProceduralPiece*>& pieces,
                            const Palette& palette, const View& view);
    // The scale at which the pieces just fit the view.
    static float FitScale(const std::vector<const ProceduralPiece*>& pieces, const View& view);
};

}  // namespace tankyard
