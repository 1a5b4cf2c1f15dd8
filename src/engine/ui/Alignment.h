#pragma once

namespace tankyard::engine {

// Where content sits inside a larger rectangle: text in its box, a block of children in a layout
// group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How far right the content sits: 0 at the left edge, 0.5 centred, 1 at the right edge.
constexpr float HorizontalFraction(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) / 2.0f;
}

// How far down the content sits: 0 at the top, 0.5 in the middle, 1 at the bottom.
constexpr float VerticalFraction(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) / 3) / 2.0f;
}

}  // namespace tankyard::engine
