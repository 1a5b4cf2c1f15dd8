#pragma once

#include "desktop/UiFonts.h"
#include "engine/ui/UiDrawItem.h"

#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>

struct ImDrawList;

namespace tankyard {

// Draws the engine's laid-out widgets with ImGui's draw lists, in the theme of UiTheme: rounded
// panels with shadows, raised buttons, progress bars, radial fills, texts in their colour runs,
// everything cut to its scroll view and turned about its pivot where a widget spins.
class UiPainter {
public:
    explicit UiPainter(const UiFonts& fonts);

    // `pressedAt` is where the pointer is held down, if it is.
    void Paint(std::span<const engine::UiDrawItem> items, std::optional<glm::vec2> pressedAt, ImDrawList& drawList) const;

    // Everything Paint reads of the items, as bytes: equal signatures draw equal pictures, so a
    // frame whose signature did not change can show the previous picture again. Whatever Paint
    // comes to read must be added here too.
    static std::string Signature(std::span<const engine::UiDrawItem> items, std::optional<glm::vec2> pressedAt);

private:
    static bool IsPressed(const engine::UiDrawItem& item, std::optional<glm::vec2> pressedAt);
    void PaintImage(const engine::UiDrawItem& item, bool pressed, ImDrawList& drawList) const;
    void PaintText(const engine::UiDrawItem& item, ImDrawList& drawList) const;

    const UiFonts& fonts;
};

}  // namespace tankyard
