/*
 * Each icon is kept with the colour it had when handed over, and the active flag of its object is
 * the only record of the selection. SelectIcon sets those flags; Icon and SetIconTint then search
 * for the first active icon, so a tint reaches nothing until one is shown.
 */
#include "ui/boosts/UIBoostIconSelector.h"

#include <utility>

#include "engine/World.h"

namespace tankyard {

void UIBoostIconSelector::SetIcons(std::vector<IconContainer> icons) {
    icons_.clear();
    for (IconContainer& container : icons) {
        const engine::Color own =
                container.icon ? container.icon->GetColor() : engine::Color::White();
        // The colour is read before the move empties the container. An entry without an image is
        // kept with white and skipped by every later loop.
        icons_.push_back({std::move(container), own});
    }
}

void UIBoostIconSelector::SelectIcon(const Decimal& m) {
    bool found = false;
    for (const auto& [container, ownColor] : icons_) {
        if (engine::Image* icon = container.icon.Get()) {
            const bool matches = Decimal(container.multiplier) == m;
            icon->GetGameObject().SetActive(matches);
            found = found || matches;
        }
    }
    if (!found && IsInWorld()) {
        GetWorld().GetLog().Warning("UIBoostIconSelector :: No icon for a boost of x" +
                                    m.ToString() + "; the button shows none.");
    }
}

engine::Image* UIBoostIconSelector::Icon() const {
    for (const auto& [container, ownColor] : icons_) {
        engine::Image* icon = container.icon.Get();
        if (icon != nullptr && icon->GetGameObject().ActiveSelf()) {
            return icon;
        }
    }
    return nullptr;
}

void UIBoostIconSelector::SetIconTint(const engine::Color& tint) {
    for (const auto& [container, ownColor] : icons_) {
        engine::Image* icon = container.icon.Get();
        if (icon != nullptr && icon->GetGameObject().ActiveSelf()) {
            // Starting from the stored colour keeps tints from piling up: tinting by half twice
            // still gives half.
            icon->SetColor(ownColor * tint);
            return;
        }
    }
}

}  // namespace tankyard
