#include "desktop/UiPainter.h"

#include "desktop/Palette.h"
#include "desktop/UiTheme.h"
#include "desktop/WordWrap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include <imgui.h>

namespace tankyard {
namespace {

using engine::UiDrawItem;

// How far shadows, a pressed button's sink and antialiased edges reach outside a widget.
constexpr float SHADOW_ROOM = 8.0F;

ImU32 ToImColor(const glm::vec4& color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

ImVec2 TopLeft(const engine::Rect& rect) {
    return {rect.x, rect.y};
}

ImVec2 BottomRight(const engine::Rect& rect) {
    return {rect.Right(), rect.Bottom()};
}

// Turns the vertices added since `firstVertex` about the pivot; positive degrees turn
// counter-clockwise on the screen, whose y axis points down.
void RotateSince(ImDrawList& drawList, int firstVertex, glm::vec2 pivot, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    for (int i = firstVertex; i < drawList.VtxBuffer.Size; ++i) {
        ImVec2& position = drawList.VtxBuffer[i].pos;
        const float dx = position.x - pivot.x;
        const float dy = position.y - pivot.y;
        position = {pivot.x + dx * cosine + dy * sine, pivot.y - dx * sine + dy * cosine};
    }
}

// A pie slice from twelve o'clock clockwise over `amount` of the circle around the rectangle's
// centre, reaching its corners, cut to the rectangle like a filled square image.
void PaintRadialFill(ImDrawList& drawList, const engine::Rect& rect, float amount, ImU32 color,
                     bool round) {
    if (amount <= 0.0F) {
        return;
    }
    const glm::vec2 center = rect.Center();
    const float radius = round ? std::min(rect.width, rect.height) / 2.0F
                               : std::hypot(rect.width, rect.height) / 2.0F;
    const int segments = std::max(3, static_cast<int>(std::ceil(64.0F * amount)));
    const float start = -std::numbers::pi_v<float> / 2.0F;
    const float sweep = 2.0F * std::numbers::pi_v<float> * amount;
    drawList.PushClipRect(TopLeft(rect), BottomRight(rect), true);
    ImVec2 previous(center.x + radius * std::cos(start), center.y + radius * std::sin(start));
    for (int i = 1; i <= segments; ++i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        const ImVec2 next(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle));
        drawList.AddTriangleFilled(ImVec2(center.x, center.y), previous, next, color);
        previous = next;
    }
    drawList.PopClipRect();
}

std::vector<TextLine> SplitLines(const engine::Text& text, ImU32 defaultColor, float alpha,
                                 bool runColors) {
    std::vector<TextLine> lines(1);
    for (const auto& run : text.Runs()) {
        ImU32 color = defaultColor;
        if (run.color && runColors) {
            color = ToImColor({run.color->r, run.color->g, run.color->b, run.color->a * alpha});
        }
        std::size_t start = 0;
        while (true) {
            const std::size_t end = run.text.find('\n', start);
            lines.back().push_back({run.text.substr(start, end - start), color});
            if (end == std::string::npos) {
                break;
            }
            lines.emplace_back();
            start = end + 1;
        }
    }
    return lines;
}

float LineWidth(const TextLine& line, const ImFont& font, float size) {
    float width = 0.0F;
    for (const auto& piece : line) {
        width += font.CalcTextSizeA(size, FLT_MAX, 0.0F, piece.text.c_str()).x;
    }
    return width;
}

constexpr float LINE_SPACING = 1.15F;

// Wraps the lines to the rectangle's width at the text's own size or, when they are then too
// tall for it, at the largest size down to half of it (in tenths) at which they fit; returns the
// size chosen.
float WrapToFit(std::vector<TextLine>& lines, const ImFont& font, float size,
                const engine::Rect& rect) {
    const std::vector<TextLine> unwrapped = std::move(lines);
    for (int tenths = 10;; --tenths) {
        const float tried = size * static_cast<float>(tenths) / 10.0F;
        lines = WrapLines(unwrapped, rect.width, [&font, tried](const std::string& text) {
            return font.CalcTextSizeA(tried, FLT_MAX, 0.0F, text.c_str()).x;
        });
        const float height = tried * LINE_SPACING * static_cast<float>(lines.size());
        if (tenths == 5 || height <= rect.height) {
            return tried;
        }
    }
}

}  // namespace

UiPainter::UiPainter(const UiFonts& fonts, SpriteTextureCache& sprites)
    : fonts(fonts), sprites(sprites) {}

void UiPainter::Paint(std::span<const UiDrawItem> items, std::optional<glm::vec2> pressedAt,
                      const engine::Rect& region, ImDrawList& drawList) {
    for (const auto& item : items) {
        const engine::Rect clip = item.clip.Intersect(region);
        if (clip.width <= 0.0F || clip.height <= 0.0F ||
            Bounds(item).Intersect(region).width <= 0.0F) {
            continue;
        }
        drawList.PushClipRect(TopLeft(clip), BottomRight(clip), true);
        const int firstVertex = drawList.VtxBuffer.Size;
        if (item.image != nullptr) {
            PaintImage(item, IsPressed(item, pressedAt), drawList);
        } else if (item.text != nullptr) {
            PaintText(item, drawList);
        }
        if (item.rotationDegrees != 0.0F) {
            RotateSince(drawList, firstVertex, item.pivot, item.rotationDegrees);
        }
        drawList.PopClipRect();
    }
}

bool UiPainter::IsPressed(const UiDrawItem& item, std::optional<glm::vec2> pressedAt) {
    return pressedAt && item.rect.Contains(*pressedAt) && item.clip.Contains(*pressedAt);
}

std::string UiPainter::Signature(const UiDrawItem& item, std::optional<glm::vec2> pressedAt) {
    std::string bytes;
    const auto add = [&bytes](const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(item.rect);
    add(item.clip);
    add(item.pivot);
    add(item.rotationDegrees);
    if (item.image != nullptr) {
        const auto look = UiTheme::LookOfImage(item, IsPressed(item, pressedAt));
        add(look.role);
        add(look.top);
        add(look.bottom);
        add(look.tint);
        add(look.border);
        add(look.shadow);
        add(look.cornerRadius);
        add(look.sink);
        add(item.image->FillMethod());
        add(item.image->FillAmount());
        // The picture by its path and the address of its bytes, not by the bytes themselves,
        // which would cost a pass over every icon in every frame. Bytes loaded again for the
        // same path get another address unless the old ones were freed first, which takes
        // two loads of that file within one frame.
        add(item.image->SpriteImage().get());
        const std::string& sprite = item.image->Sprite();
        add(sprite.size());
        bytes += sprite;
    } else if (item.text != nullptr) {
        const auto look = UiTheme::LookOfText(item);
        add(look.color);
        add(look.weight);
        add(look.runColors);
        add(look.shadow);
        add(item.text->FontSize());
        add(item.text->GetAlignment());
        add(item.text->WordWrap());
        const std::string& text = item.text->GetText();
        add(text.size());
        bytes += text;
    }
    return bytes;
}

engine::Rect UiPainter::Bounds(const UiDrawItem& item) {
    if (item.rotationDegrees != 0.0F) {
        float reach = 0.0F;
        for (const glm::vec2 corner :
             {glm::vec2(item.rect.x, item.rect.y), glm::vec2(item.rect.Right(), item.rect.y),
              glm::vec2(item.rect.x, item.rect.Bottom()),
              glm::vec2(item.rect.Right(), item.rect.Bottom())}) {
            reach = std::max(reach, glm::length(corner - item.pivot));
        }
        const engine::Rect turning{item.pivot.x - reach, item.pivot.y - reach, 2.0F * reach,
                                   2.0F * reach};
        return turning.Intersect(item.clip);
    }
    const engine::Rect padded{item.rect.x - SHADOW_ROOM, item.rect.y - SHADOW_ROOM,
                              item.rect.width + 2.0F * SHADOW_ROOM,
                              item.rect.height + 2.0F * SHADOW_ROOM};
    return padded.Intersect(item.clip);
}

void UiPainter::PaintImage(const UiDrawItem& item, bool pressed, ImDrawList& drawList) {
    const auto look = UiTheme::LookOfImage(item, pressed);
    engine::Rect rect = item.rect;
    rect.y += look.sink;
    const ImVec2 min = TopLeft(rect);
    const ImVec2 max = BottomRight(rect);
    if (look.shadow) {
        // Only the strip below the widget is drawn: under a translucent panel a whole shadow
        // would show through as a dark band, and every covered pixel costs a software renderer
        // as much as a visible one.
        const float drop = look.role == UiTheme::Role::Button ? 3.0F : 4.0F;
        const float inset = look.cornerRadius * 0.3F;
        drawList.AddRectFilled(ImVec2(min.x + inset, max.y), ImVec2(max.x - inset, max.y + drop),
                               ToImColor(Palette::PANEL_SHADOW * glm::vec4(1, 1, 1, look.top.a)),
                               drop, ImDrawFlags_RoundCornersBottom);
    }
    const auto& image = *item.image;
    if (image.FillMethod() == engine::ImageFillMethod::Radial360) {
        const bool round = look.cornerRadius * 2.0F >= std::min(rect.width, rect.height) - 0.5F;
        PaintRadialFill(drawList, rect, image.FillAmount(), ToImColor(look.bottom), round);
        return;
    }
    if (look.role == UiTheme::Role::Sprite &&
        PaintSprite(item, rect, look.cornerRadius, look.tint, drawList)) {
        return;
    }
    drawList.AddRectFilled(min, max, ToImColor(look.bottom), look.cornerRadius);
    if (look.top != look.bottom) {
        // A lighter upper half gives buttons and bars the raised look of a phone game.
        drawList.AddRectFilled(min, ImVec2(max.x, min.y + rect.height * 0.55F), ToImColor(look.top),
                               std::min(look.cornerRadius, rect.height * 0.55F),
                               ImDrawFlags_RoundCornersTop);
    }
    if (look.border.a > 0.0F) {
        drawList.AddRect(min, max, ToImColor(look.border), look.cornerRadius, 0, 1.5F);
    }
}

bool UiPainter::PaintSprite(const UiDrawItem& item, const engine::Rect& rect, float cornerRadius,
                            const glm::vec4& tint, ImDrawList& drawList) {
    const auto texture = sprites.Find(*item.image);
    if (!texture) {
        return false;
    }
    // ImGui carries a texture as a pointer-sized value; the OpenGL backend reads the GL name
    // back out of it.
    const auto id = reinterpret_cast<ImTextureID>(*texture);
    const ImVec2 uvMin(0.0F, 0.0F);
    const ImVec2 uvMax(1.0F, 1.0F);
    if (cornerRadius > 0.0F) {
        drawList.AddImageRounded(id, TopLeft(rect), BottomRight(rect), uvMin, uvMax,
                                 ToImColor(tint), cornerRadius);
    } else {
        drawList.AddImage(id, TopLeft(rect), BottomRight(rect), uvMin, uvMax, ToImColor(tint));
    }
    return true;
}

void UiPainter::PaintText(const UiDrawItem& item, ImDrawList& drawList) const {
    const auto& text = *item.text;
    if (text.Runs().empty()) {
        return;
    }
    const auto look = UiTheme::LookOfText(item);
    ImFont* font = fonts.Pick(text.FontSize(), look.weight);
    auto lines = SplitLines(text, ToImColor(look.color), look.color.a, look.runColors);
    float size = text.FontSize();
    if (text.WordWrap()) {
        size = WrapToFit(lines, *font, size, item.rect);
    }

    // Text that does not fit its rectangle is drawn smaller until it does, down to half size,
    // as labels on a phone screen shrink rather than wrap.
    float widest = 0.0F;
    for (const auto& line : lines) {
        widest = std::max(widest, LineWidth(line, *font, size));
    }
    const float lineHeight = size * LINE_SPACING;
    const float height = lineHeight * static_cast<float>(lines.size());
    const float fit = std::min({1.0F, item.rect.width / std::max(widest, 1.0F),
                                item.rect.height / std::max(height, 1.0F)});
    const float scale = std::max(fit, 0.5F);
    size *= scale;

    const engine::Alignment alignment = text.GetAlignment();
    const float top =
            item.rect.y + (item.rect.height - height * scale) * engine::VerticalFraction(alignment);
    const float shadowOffset = std::max(1.0F, size / 16.0F);
    const ImU32 shadowColor = ToImColor(Palette::TEXT_SHADOW * glm::vec4(1, 1, 1, look.color.a));
    for (const bool shadowPass : {true, false}) {
        if (shadowPass && !look.shadow) {
            continue;
        }
        const float offset = shadowPass ? shadowOffset : 0.0F;
        float y = top;
        for (const auto& line : lines) {
            float x = item.rect.x + (item.rect.width - LineWidth(line, *font, size)) *
                                            engine::HorizontalFraction(alignment);
            for (const auto& piece : line) {
                drawList.AddText(font, size, ImVec2(std::round(x + offset), std::round(y + offset)),
                                 shadowPass ? shadowColor : piece.color, piece.text.c_str());
                x += font->CalcTextSizeA(size, FLT_MAX, 0.0F, piece.text.c_str()).x;
            }
            y += lineHeight * scale;
        }
    }
}

}  // namespace tankyard
