#pragma once

#include <cstdint>

#include "design/GameDesign.h"
#include "engine/HeadlessWorld.h"
#include "ui/common/UIPartIcon.h"

namespace tankyard::testing {

// Gives the headless world's built-in resources an icon for every part of every vehicle, as the
// installed game has, so that the shops' rows find theirs. The bytes are no image: headless runs
// draw nothing.
inline void ProvidePartIcons(engine::HeadlessWorld& headless) {
    for (const VehicleGameDesign* vehicle : GameDesign::VEHICLES()) {
        int32_t id = 1;
        for (const VehiclePartGameDesign* part : vehicle->Parts()) {
            headless.GetResources().Set(
                    UIPartIcon::IconPath(vehicle->VehicleType(), id++, part->Name), {0x89, 'P'});
        }
    }
}

}  // namespace tankyard::testing
