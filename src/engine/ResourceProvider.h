#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tankyard::engine {

using ResourceBytes = std::vector<std::uint8_t>;

// The source of built-in resources, addressed by path ("PARTS_ICONS/TIGER/03 - Engine"). The
// application reads files from its data folder; tests use MapResourceProvider.
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    // The bytes at that path, or nothing when it does not exist.
    virtual std::optional<ResourceBytes> Load(std::string_view path) = 0;
};

}  // namespace tankyard::engine
