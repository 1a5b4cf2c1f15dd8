#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "numbers/Decimal.h"

namespace tankyard {

// Shows the one icon of a boost button that matches the boost's multiplier.
class UIBoostIconSelector final : public engine::Component {
public:
    struct IconContainer {
        int multiplier;
        engine::ObjectRef<engine::Image> icon;
    };

    // Set by BuildBoosts; the icons must live as long as the selector. Each icon's colour as set
    // now is its own, which tints multiply.
    void SetIcons(std::vector<IconContainer> icons);

    // Shows exactly the icons whose multiplier equals m. A multiplier that has no icon hides them
    // all and is logged, so a boost added to the catalogue without an icon is noticed.
    void SelectIcon(const Decimal& m);
    // The first icon shown; nullptr when none is.
    [[nodiscard]] engine::Image* Icon() const;
    // Draws the icon shown in its own colour times the tint: white leaves it as it is.
    void SetIconTint(const engine::Color& tint);

private:
    struct TintedIcon {
        IconContainer container;
        engine::Color ownColor;
    };

    std::vector<TintedIcon> icons_;
};

}  // namespace tankyard
