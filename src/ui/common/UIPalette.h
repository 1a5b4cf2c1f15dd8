#pragma once

#include "engine/ui/Color.h"

namespace tankyard {

// The colours the screens give their widgets, so that every screen shares one set. The desktop's
// theme may still dress a widget in its own (a button always looks like a button).
struct UIPalette {
    static constexpr engine::Color PANEL{0.12f, 0.14f, 0.12f, 0.92f};
    static constexpr engine::Color BUTTON{0.85f, 0.62f, 0.18f, 1.0f};
    // Behind a window, over the screen it covers.
    static constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
    // The cash sign.
    static constexpr engine::Color ACCENT{0.98f, 0.74f, 0.28f, 1.0f};
    static constexpr engine::Color CRYSTAL{0.47f, 0.76f, 0.96f, 1.0f};
    static constexpr engine::Color INCOME{0.58f, 0.84f, 0.38f, 1.0f};
};

}  // namespace tankyard
