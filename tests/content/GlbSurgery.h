#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tankyard {

// Takes a GLB file apart into its JSON and binary chunk and puts edited parts back together,
// so tests can damage a real package in one precise way.
struct GlbSurgery {
    nlohmann::json json;
    std::vector<uint8_t> binary;

    static GlbSurgery Open(const std::vector<uint8_t>& glb);
    std::vector<uint8_t> Close() const;
    // For damage that a JSON value cannot hold, such as nesting too deep to build in memory.
    std::vector<uint8_t> CloseWithText(std::string jsonText) const;
};

}  // namespace tankyard
