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

    // Set by BuildBoosts; the icons must live as long as the selector.
    void SetIcons(std::vector<IconContainer> icons) { icons_ = std::move(icons); }

    // Shows exactly the icons whose multiplier equals m. A multiplier that has no icon hides them
    // all and is logged, so a boost added to the catalogue without an icon is noticed.
    void SelectIcon(const Decimal& m);
    // The first icon shown; nullptr when none is.
    [[nodiscard]] engine::Image* Icon() const;

private:
    std::vector<IconContainer> icons_;
};

}  // namespace tankyard
