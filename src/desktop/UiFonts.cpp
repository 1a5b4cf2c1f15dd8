/*
 * Loads a regular and a bold face into ImGui's atlas at every baked size and picks among them.
 * Load needs a current ImGui context and has to run before Pick.
 */
#include "desktop/UiFonts.h"

#include <filesystem>
#include <system_error>

#include <imgui.h>

namespace tankyard {

bool UiFonts::Load() {
    ImGuiIO& io = ImGui::GetIO();
    std::error_code error;
    // If either file is missing, both weights use ImGui's default font at every size.
    if (!std::filesystem::exists(REGULAR_FILE, error) ||
        !std::filesystem::exists(BOLD_FILE, error)) {
        ImFont* fallback = io.Fonts->AddFontDefault();
        regular.fill(fallback);
        bold.fill(fallback);
        return false;
    }
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    for (std::size_t i = 0; i < BAKED_SIZES.size(); ++i) {
        regular[i] = io.Fonts->AddFontFromFileTTF(REGULAR_FILE, BAKED_SIZES[i], &config);
        bold[i] = io.Fonts->AddFontFromFileTTF(BOLD_FILE, BAKED_SIZES[i], &config);
    }
    io.FontDefault = regular[0];
    return true;
}

ImFont* UiFonts::Pick(float size, Weight weight) const {
    const auto& fonts = weight == Weight::Bold ? bold : regular;
    // The first match is the closest size upwards only while BAKED_SIZES ascends; larger requests
    // get the last font.
    for (std::size_t i = 0; i < BAKED_SIZES.size(); ++i) {
        if (BAKED_SIZES[i] >= size) {
            return fonts[i];
        }
    }
    return fonts.back();
}

}  // namespace tankyard
