/*
 * Gathers the game's save keys into one table by letting each owner register its own, and hands
 * that same table to every caller.
 */
#include "scenes/GameSaveKeys.h"

#include "economy/EconomySaveKeys.h"
#include "services/AudioSaveKeys.h"
#include "ui/tutorial/TutorialSaveKeys.h"
#include "ui/boosts/BoostsSaveKeys.h"
#include "ui/timewarp/TimeWarpSaveKeys.h"
#include "ui/daily/DailySaveKeys.h"
#include "ui/blitz/BlitzSaveKeys.h"
#include "ui/wheel/WheelSaveKeys.h"
#include "vehicles/VehicleSaveKeys.h"

namespace tankyard {

namespace {

// A screen with saved state adds its own registration here, from its folder.
SaveKeyRegistry MakeRegistry() {
    // The order of these calls settles only ties, since the registry sorts by each key's load and
    // write places. A name that an earlier owner has taken makes Add throw.
    SaveKeyRegistry keys;
    EconomySaveKeys::Register(keys);
    VehicleSaveKeys::Register(keys);
    AudioSaveKeys::Register(keys);
    TutorialSaveKeys::Register(keys);
    BoostsSaveKeys::Register(keys);
    TimeWarpSaveKeys::Register(keys);
    DailySaveKeys::Register(keys);
    BlitzSaveKeys::Register(keys);
    WheelSaveKeys::Register(keys);
    return keys;
}

}  // namespace

const SaveKeyRegistry& GameSaveKeys::Registry() {
    static const SaveKeyRegistry keys = MakeRegistry();
    return keys;
}

}  // namespace tankyard
