/*
 * Parses hex colour text two digits at a time, scaling each pair from 0..255 to 0..1 and giving up
 * at the first bad digit.
 */
#include "engine/ui/Color.h"

#include <array>

namespace tankyard::engine {
namespace {

std::optional<int> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    // Alpha starts at 1, so the six-digit form comes out opaque.
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    // The length check leaves six or eight digits, so a pair is never cut short; "80" becomes 128
    // / 255, about 0.502.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const auto high = HexDigit(text[channel * 2 + 1]);
        const auto low = HexDigit(text[channel * 2 + 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace tankyard::engine
