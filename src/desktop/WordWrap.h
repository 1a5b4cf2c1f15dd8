#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tankyard {

// A run of a text line in one colour (ImGui's packed RGBA).
struct TextPiece {
    std::string text;
    std::uint32_t color;

    bool operator==(const TextPiece&) const = default;
};
using TextLine = std::vector<TextPiece>;

// The drawn width of a piece of text.
using MeasureText = std::function<float(const std::string&)>;

// Breaks every line at spaces so that no line is wider than `width`. The spaces at a break are
// dropped; a word wider than the width keeps a line of its own and overflows, since breaking
// inside it would misspell it. Lines that fit come back unchanged, empty ones too.
std::vector<TextLine> WrapLines(const std::vector<TextLine>& lines, float width,
                                const MeasureText& measure);

}  // namespace tankyard
