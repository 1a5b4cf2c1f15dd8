#pragma once

#include <map>
#include <string>

#include "engine/ResourceProvider.h"

namespace tankyard::engine {

// Resources held in memory, for tests and headless runs.
class MapResourceProvider final : public ResourceProvider {
public:
    void Set(std::string path, ResourceBytes bytes) {
        resources_[std::move(path)] = std::move(bytes);
    }
    void Remove(std::string_view path);
    std::optional<ResourceBytes> Load(std::string_view path) override;

private:
    std::map<std::string, ResourceBytes, std::less<>> resources_;
};

}  // namespace tankyard::engine
