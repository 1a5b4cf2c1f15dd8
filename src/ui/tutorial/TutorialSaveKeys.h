/*
 * Declares the static entry point that adds the tutorial's step to the save key registry.
 */
#pragma once

#include <string_view>

#include "persistence/SaveKeyRegistry.h"

namespace tankyard {

// The tutorial's saved step.
class TutorialSaveKeys {
public:
    static constexpr std::string_view TUTORIAL_STEP = "TUTORIAL_STEP";

    TutorialSaveKeys() = delete;

    static void Register(SaveKeyRegistry& keys);
};

}  // namespace tankyard
