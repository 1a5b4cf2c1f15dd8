#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "content/ContentCatalogue.h"
#include "content/ContentPackage.h"
#include "design/VehicleGameDesign.h"

namespace tankyard {

// Checks that content is fit for the game: each returns the problems it found, one clear line
// each, and an empty list for usable content. Nothing here throws on bad content.
class ContentValidator {
public:
    ContentValidator() = delete;

    // A loaded package against its vehicle's design: a root named "Vehicle" of the design's
    // vehicle type, exactly the design's part ids, each part of the vehicle's type, every
    // rendering part with its stage material sets (the set under construction exposing
    // "_Progress" and "_GlowStrength") and its dissolve range, and every aggregate with sub-parts
    // of its own id and type.
    static std::vector<std::string> ValidatePackage(const ContentPackage& package,
                                                    const VehicleGameDesign& design);

    // Downloaded bytes against their catalogue entry (size and SHA-256), then loaded and
    // checked as above.
    static std::vector<std::string> ValidatePackageBytes(std::span<const uint8_t> bytes,
                                                         const ContentCatalogue::Entry& entry,
                                                         const VehicleGameDesign& design);

    // A content folder: its catalogue lists every vehicle of the design and each listed
    // package passes ValidatePackageBytes. Lines are prefixed with the content key.
    static std::vector<std::string> ValidateDirectory(const std::filesystem::path& directory);
};

}  // namespace tankyard
