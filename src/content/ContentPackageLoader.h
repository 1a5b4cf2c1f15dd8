#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "content/ContentPackage.h"

namespace tankyard {

// Reads a vehicle package: a glTF 2.0 binary file whose only buffer is embedded. Packages come
// over the network, so nothing in one is trusted: the container, every index, count, offset,
// stride and length is checked before it is used, and no outside file or URI is ever read.
// A package that fails any check throws ContentFormatError saying what is wrong.
class ContentPackageLoader {
public:
    ContentPackageLoader() = delete;

    static ContentPackage Load(std::span<const uint8_t> bytes);

    // The whole file, refused without reading when it is larger than any package can be.
    static std::vector<uint8_t> ReadFile(const std::filesystem::path& path);
};

}  // namespace tankyard
