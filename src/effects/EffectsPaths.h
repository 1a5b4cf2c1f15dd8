#pragma once

#include <string_view>

namespace tankyard {

// Where EffectsBuilder puts its objects, as paths of names from the scene root. Tests, tools and
// automation scripts find them by these; they never change meaning.
struct EffectsPaths {
    // A canvas above the screens and below the ads' blocker, which takes no clicks.
    static constexpr std::string_view ROOT = "Effects";
    // AnimationPool; its children are the floating texts it has made, named after their kind.
    static constexpr std::string_view POOL = "Effects/Pool";
    static constexpr std::string_view TEXT_ANIMATION_NAME = "TextAnimation";
    static constexpr std::string_view ICON_TEXT_ANIMATION_NAME = "IconTextAnimation";
    // The name of each burst a SimpleEmitObject of AddCashEmitter makes below its widget.
    static constexpr std::string_view CASH_BURST_NAME = "CashBurst";
};

}  // namespace tankyard
