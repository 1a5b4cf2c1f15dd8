#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace tankyard {

// Where a screen publishes its notice of short crystals and the notice's two buttons.
struct CrystalsShortPaths {
    std::string_view notice;
    std::string_view okButton;
    std::string_view storeButton;
};

// A closed notice under `window` that tells the player the crystals are short: OK goes back to
// the screen, "Get crystals" on to the crystal store.
engine::GameObject& CrystalsShortNotice(engine::GameObject& window, const CrystalsShortPaths& paths,
                                        std::string message);

}  // namespace tankyard
