#pragma once

#include <glm/vec4.hpp>

namespace tankyard {

// The one colour theme of the desktop game: dark olive and steel with warm amber accents.
// Every colour the desktop draws comes from here.
struct Palette {
    static constexpr glm::vec4 SKY_TOP{0.16F, 0.24F, 0.30F, 1.0F};
    static constexpr glm::vec4 SKY_HORIZON{0.74F, 0.69F, 0.55F, 1.0F};
    static constexpr glm::vec4 GROUND_NEAR{0.30F, 0.34F, 0.20F, 1.0F};
    static constexpr glm::vec4 GROUND_FAR{0.46F, 0.47F, 0.33F, 1.0F};
    static constexpr glm::vec4 GROUND_LINES{0.24F, 0.27F, 0.16F, 1.0F};
    static constexpr glm::vec4 SUN{1.0F, 0.93F, 0.78F, 1.0F};
    // The light from the sky and from the ground that reaches every surface of a vehicle, and
    // the soft light from the side opposite the sun when the scene has no second light.
    static constexpr glm::vec4 AMBIENT_SKY{0.42F, 0.47F, 0.55F, 1.0F};
    static constexpr glm::vec4 AMBIENT_GROUND{0.26F, 0.25F, 0.18F, 1.0F};
    static constexpr glm::vec4 FILL_LIGHT{0.30F, 0.34F, 0.42F, 1.0F};

    // The part of a vehicle still to be built: translucent blue with brighter edges.
    static constexpr glm::vec4 BLUEPRINT{0.25F, 0.55F, 1.0F, 0.22F};
    static constexpr glm::vec4 BLUEPRINT_EDGE{0.55F, 0.80F, 1.0F, 1.0F};
    static constexpr glm::vec4 CONTACT_SHADOW{0.05F, 0.06F, 0.03F, 1.0F};
    static constexpr glm::vec4 RING_TRACK{0.05F, 0.06F, 0.04F, 0.45F};
    static constexpr glm::vec4 RING_FILL{0.98F, 0.74F, 0.28F, 1.0F};
    static constexpr glm::vec4 RING_PAD{1.0F, 0.97F, 0.86F, 0.07F};

    static constexpr glm::vec4 PANEL{0.15F, 0.18F, 0.13F, 0.92F};
    static constexpr glm::vec4 PANEL_BORDER{0.36F, 0.41F, 0.30F, 1.0F};
    static constexpr glm::vec4 PANEL_SHADOW{0.0F, 0.0F, 0.0F, 0.35F};

    static constexpr glm::vec4 BUTTON{0.89F, 0.62F, 0.18F, 1.0F};
    static constexpr glm::vec4 BUTTON_TOP{0.98F, 0.76F, 0.32F, 1.0F};
    static constexpr glm::vec4 BUTTON_PRESSED{0.70F, 0.47F, 0.12F, 1.0F};
    static constexpr glm::vec4 BUTTON_DISABLED{0.33F, 0.35F, 0.31F, 1.0F};
    static constexpr glm::vec4 BUTTON_TEXT{0.13F, 0.10F, 0.05F, 1.0F};
    static constexpr glm::vec4 BUTTON_TEXT_DISABLED{0.62F, 0.64F, 0.58F, 1.0F};

    static constexpr glm::vec4 TEXT{0.95F, 0.92F, 0.84F, 1.0F};
    static constexpr glm::vec4 TEXT_SHADOW{0.0F, 0.0F, 0.0F, 0.55F};

    static constexpr glm::vec4 PROGRESS_TRACK{0.08F, 0.10F, 0.07F, 0.9F};
    static constexpr glm::vec4 PROGRESS_FILL{0.56F, 0.75F, 0.29F, 1.0F};
    static constexpr glm::vec4 TOGGLE_ON{0.56F, 0.75F, 0.29F, 1.0F};
    static constexpr glm::vec4 TOGGLE_OFF{0.30F, 0.32F, 0.28F, 1.0F};
};

}  // namespace tankyard
