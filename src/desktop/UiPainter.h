#pragma once

#include "desktop/SpriteTextureCache.h"
#include "desktop/UiFonts.h"
#include "engine/ui/UiDrawItem.h"

#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>

struct ImDrawList;

namespace tankyard {

// Draws the engine's laid-out widgets with ImGui's draw lists, in the theme of UiTheme: rounded
// panels with shadows, raised buttons, progress bars, radial fills, sprites, texts in their
// colour runs, everything cut to its scroll view and turned about its pivot where a widget spins.
class UiPainter {
public:
    UiPainter(const UiFonts& fonts, SpriteTextureCache& sprites);

    // Paints the items, cut to `region` of the screen. `pressedAt` is where the pointer is held
    // down, if it is. Sprites seen for the first time are decoded into the cache.
    void Paint(std::span<const engine::UiDrawItem> items, std::optional<glm::vec2> pressedAt,
               const engine::Rect& region, ImDrawList& drawList);

    // Everything Paint reads of an item, as bytes: items of equal signatures look alike, so
    // only the places of items whose signature changed need painting again. Whatever Paint
    // comes to read must be added here too.
    static std::string Signature(const engine::UiDrawItem& item,
                                 std::optional<glm::vec2> pressedAt);

    // The part of the screen painting the item may touch: its clipped rectangle with room for
    // shadows, or, for a turned widget, everything it can reach while turning.
    static engine::Rect Bounds(const engine::UiDrawItem& item);

private:
    static bool IsPressed(const engine::UiDrawItem& item, std::optional<glm::vec2> pressedAt);
    void PaintImage(const engine::UiDrawItem& item, bool pressed, ImDrawList& drawList);
    // False when the sprite has no texture, so the image is drawn plain.
    bool PaintSprite(const engine::UiDrawItem& item, const engine::Rect& rect, float cornerRadius,
                     const glm::vec4& tint, ImDrawList& drawList);
    void PaintText(const engine::UiDrawItem& item, ImDrawList& drawList) const;

    const UiFonts& fonts;
    SpriteTextureCache& sprites;
};

}  // namespace tankyard
