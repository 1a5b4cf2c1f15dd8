#pragma once

#include <array>

struct ImFont;

namespace tankyard {

// The game's typeface, DejaVu Sans in regular and bold, baked into ImGui's atlas at a few sizes
// so that every text size is drawn from a close one. When the font files are missing, ImGui's
// built-in font stands in for all of them.
class UiFonts {
public:
    enum class Weight { Regular, Bold };

    static constexpr std::array<float, 4> BAKED_SIZES = {16.0F, 24.0F, 36.0F, 56.0F};
    static constexpr const char* REGULAR_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BOLD_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Adds the fonts to the current ImGui context's atlas; call before the atlas is built.
    // False when the files were not found.
    bool Load();

    // The smallest baked font at least as big as `size` (the biggest one for larger sizes).
    ImFont* Pick(float size, Weight weight) const;

private:
    std::array<ImFont*, BAKED_SIZES.size()> regular{};
    std::array<ImFont*, BAKED_SIZES.size()> bold{};
};

}  // namespace tankyard
