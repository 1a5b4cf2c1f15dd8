#pragma once

#include <string>

#include "content/ContentReference.h"

namespace tankyard {

// One row of a download manager's key table: the game's key of a content ("Tiger") and the
// entry of the content delivery it stands for.
struct AssetReferenceHolder {
    std::string assetName;
    ContentReference assetReference;
};

}  // namespace tankyard
