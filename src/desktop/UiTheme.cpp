/*
 * Works out how a drawn image or text should look from the components on its object and on the
 * objects above it. LookOfImage tests for a button, a progress bar, a bar's fill and a toggle in
 * that order and returns at the first match; what is left becomes a sprite, a panel or a plain
 * fill. LookOfText only asks whether a button is close above. Neither keeps any state, so
 * UiPainter can ask once for an item's signature and again while painting and get the same look,
 * provided the widgets did not change in between.
 */
#include "desktop/UiTheme.h"

#include "desktop/Palette.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace tankyard {
namespace {

using engine::GameObject;

glm::vec4 ToVec4(const engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// The scene's colour, or the theme's where the scene kept the default white. The alpha the
// scene set still applies, so faded widgets stay faded.
glm::vec4 SceneOr(const engine::Color& sceneColor, const glm::vec4& themeColor) {
    // The match is exact, so a channel of 0.99 already counts as a colour the scene chose. White
    // at alpha 0.5 with a theme colour of alpha 0.8 gives the theme's colour at alpha 0.4.
    if (sceneColor.r == 1.0F && sceneColor.g == 1.0F && sceneColor.b == 1.0F) {
        return {themeColor.r, themeColor.g, themeColor.b, themeColor.a * sceneColor.a};
    }
    return ToVec4(sceneColor);
}

// The nearest button on the object or above it, within the few levels a button's label sits.
const engine::Button* EnclosingButton(const GameObject* object) {
    // Level 0 is the object itself, so the search ends at its grandparent; text nested deeper
    // inside a button gets the ordinary text look.
    for (int level = 0; object != nullptr && level < 3; ++level, object = object->Parent()) {
        if (const auto* button = object->GetComponent<engine::Button>()) {
            return button;
        }
    }
    return nullptr;
}

bool IsProgressFill(const GameObject& object) {
    // The nearest progress bar above settles the answer: an object inside it that is not its fill
    // is not compared with bars further out.
    for (const GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
        if (const auto* bar = above->GetComponent<engine::ProgressBar>()) {
            return bar->FillRect() != nullptr && &bar->FillRect()->GetGameObject() == &object;
        }
    }
    return false;
}

glm::vec4 Lighter(const glm::vec4& color, float amount) {
    // Each channel stops at 1, so 0.95 lightened by 0.12 gives 1; alpha is left alone.
    return {std::min(color.r + amount, 1.0F), std::min(color.g + amount, 1.0F),
            std::min(color.b + amount, 1.0F), color.a};
}

}  // namespace

UiTheme::ImageLook UiTheme::LookOfImage(const engine::UiDrawItem& item, bool pressed) {
    const GameObject& object = *item.object;
    const float radius = item.image->CornerRadius();
    const float roundest = std::min(item.rect.width, item.rect.height) / 2.0F;
    ImageLook look;
    if (const auto* button = object.GetComponent<engine::Button>()) {
        look.role = Role::Button;
        // At least 12, but no more than half the shorter side: a button of 100 by 20 with radius 0
        // gets 10.
        look.cornerRadius = std::min(std::max(radius, 12.0F), roundest);
        if (!button->Interactable()) {
            // Returning here leaves border, shadow and sink at their defaults, so a disabled
            // button is flat and does not react to being pressed.
            look.top = look.bottom = Palette::BUTTON_DISABLED;
            return look;
        }
        // While pressed, the top takes the colour the bottom has at rest and the bottom goes to
        // the pressed colour, so the gradient remains.
        look.top = pressed ? Palette::BUTTON : Palette::BUTTON_TOP;
        look.bottom = pressed ? Palette::BUTTON_PRESSED : Palette::BUTTON;
        look.border = Palette::BUTTON_PRESSED;
        look.shadow = !pressed;
        look.sink = pressed ? 2.0F : 0.0F;
        return look;
    }
    if (object.GetComponent<engine::ProgressBar>() != nullptr) {
        look.role = Role::ProgressTrack;
        look.top = look.bottom = Palette::PROGRESS_TRACK;
        look.cornerRadius = roundest;
        return look;
    }
    if (IsProgressFill(object)) {
        look.role = Role::ProgressFill;
        look.top = Lighter(Palette::PROGRESS_FILL, 0.12F);
        look.bottom = Palette::PROGRESS_FILL;
        look.cornerRadius = roundest;
        return look;
    }
    if (const auto* toggle = object.GetComponent<engine::Toggle>()) {
        look.role = Role::ToggleTrack;
        look.top = look.bottom = toggle->IsOn() ? Palette::TOGGLE_ON : Palette::TOGGLE_OFF;
        look.cornerRadius = roundest;
        return look;
    }
    const bool hasPicture = item.image->SpriteImage() != nullptr;
    // A sprite still loading keeps the plain look, never the panel's frame and shadow.
    const bool isPanel = item.image->Sprite().empty() && !hasPicture && radius > 0.0F;
    look.role = hasPicture ? Role::Sprite : isPanel ? Role::Panel : Role::Plain;
    look.top = look.bottom = SceneOr(item.color, Palette::PANEL);
    // The scene's colour goes in unchanged, without SceneOr: white has to stay white here, or the
    // panel colour would be multiplied into the picture.
    look.tint = ToVec4(item.color);
    look.cornerRadius = std::min(radius, roundest);
    if (isPanel) {
        look.border = Palette::PANEL_BORDER;
        // The fill's alpha already includes the scene's, so a faded panel's border fades along
        // with it.
        look.border.a *= look.top.a;
        look.shadow = true;
    }
    return look;
}

UiTheme::TextLook UiTheme::LookOfText(const engine::UiDrawItem& item) {
    TextLook look;
    if (const auto* button = EnclosingButton(item.object)) {
        look.color = button->Interactable() ? Palette::BUTTON_TEXT : Palette::BUTTON_TEXT_DISABLED;
        look.weight = UiFonts::Weight::Bold;
        look.runColors = false;
        look.shadow = false;
        return look;
    }
    look.color = SceneOr(item.color, Palette::TEXT);
    look.weight = item.text->FontSize() >= 22.0F ? UiFonts::Weight::Bold : UiFonts::Weight::Regular;
    return look;
}

}  // namespace tankyard
