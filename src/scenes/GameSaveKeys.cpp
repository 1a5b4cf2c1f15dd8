#include "scenes/GameSaveKeys.h"

#include "economy/EconomySaveKeys.h"
#include "services/AudioSaveKeys.h"
#include "ui/tutorial/TutorialSaveKeys.h"
#include "vehicles/VehicleSaveKeys.h"

namespace tankyard {

namespace {

// A screen with saved state adds its own registration here, from its folder.
SaveKeyRegistry MakeRegistry() {
    SaveKeyRegistry keys;
    EconomySaveKeys::Register(keys);
    VehicleSaveKeys::Register(keys);
    AudioSaveKeys::Register(keys);
    TutorialSaveKeys::Register(keys);
    return keys;
}

}  // namespace

const SaveKeyRegistry& GameSaveKeys::Registry() {
    static const SaveKeyRegistry keys = MakeRegistry();
    return keys;
}

}  // namespace tankyard
