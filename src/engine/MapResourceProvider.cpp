/*
 * Looks up resources by exact path; a missing path makes Remove do nothing and Load return
 * nullopt, while a hit returns a copy.
 */
#include "engine/MapResourceProvider.h"

namespace tankyard::engine {

void MapResourceProvider::Remove(std::string_view path) {
    if (const auto it = resources_.find(path); it != resources_.end()) {
        resources_.erase(it);
    }
}

std::optional<ResourceBytes> MapResourceProvider::Load(std::string_view path) {
    const auto it = resources_.find(path);
    if (it == resources_.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace tankyard::engine
