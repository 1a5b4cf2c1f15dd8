#include "ui/boosts/UIBoostIconSelector.h"

#include "engine/World.h"

namespace tankyard {

void UIBoostIconSelector::SelectIcon(const Decimal& m) {
    bool found = false;
    for (const IconContainer& container : icons_) {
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
    for (const IconContainer& container : icons_) {
        engine::Image* icon = container.icon.Get();
        if (icon != nullptr && icon->GetGameObject().ActiveSelf()) {
            return icon;
        }
    }
    return nullptr;
}

}  // namespace tankyard
