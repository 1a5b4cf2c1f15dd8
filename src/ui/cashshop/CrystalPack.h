#pragma once

#include <string>

namespace tankyard {

// A pack of the crystal shop: the id the store sells it under and the crystals it grants.
struct CrystalPack {
    std::string id;
    int crystals = 0;
};

}  // namespace tankyard
