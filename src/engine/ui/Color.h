#pragma once

#include <optional>
#include <string_view>

namespace tankyard::engine {

// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // "#rrggbb" or "#rrggbbaa" in either letter case; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);

    // Channel by channel, as a tint applies to a colour.
    [[nodiscard]] constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }

    bool operator==(const Color&) const = default;
};

}  // namespace tankyard::engine
