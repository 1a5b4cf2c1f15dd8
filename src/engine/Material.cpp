/*
 * Stores float properties under integer ids that all materials share. The string overloads turn
 * the name into an id through PropertyToID and then use the id overloads, so callers can fetch an
 * id once and skip the name lookup.
 */
#include "engine/Material.h"

#include <vector>

namespace tankyard::engine {

namespace {

// The two members mirror each other: names[id] is the name that ids maps to id. Entries are only
// ever added, so an id stays valid.
struct PropertyRegistry {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

PropertyRegistry& Registry() {
    static PropertyRegistry registry;
    return registry;
}

}  // namespace

Material::Material(std::string name, std::string shaderName)
    : name_(std::move(name)), shaderName_(std::move(shaderName)) {}

int Material::PropertyToID(std::string_view propertyName) {
    PropertyRegistry& registry = Registry();
    if (const auto it = registry.ids.find(propertyName); it != registry.ids.end()) {
        return it->second;
    }
    // The next free index is the id: the first name gets 0, the second 1. It must be read before
    // the name is appended.
    const int id = static_cast<int>(registry.names.size());
    registry.names.emplace_back(propertyName);
    registry.ids.emplace(std::string(propertyName), id);
    return id;
}

const std::string& Material::PropertyName(int propertyId) {
    static const std::string unknown;
    const PropertyRegistry& registry = Registry();
    if (propertyId < 0 || static_cast<std::size_t>(propertyId) >= registry.names.size()) {
        return unknown;
    }
    return registry.names[static_cast<std::size_t>(propertyId)];
}

bool Material::HasProperty(std::string_view propertyName) const {
    // Even a query registers a name not seen before, without giving the material that property.
    return HasProperty(PropertyToID(propertyName));
}

float Material::GetFloat(int propertyId) const {
    const auto it = floats_.find(propertyId);
    return it != floats_.end() ? it->second : 0.0f;
}

float Material::GetFloat(std::string_view propertyName) const {
    return GetFloat(PropertyToID(propertyName));
}

void Material::SetFloat(std::string_view propertyName, float value) {
    SetFloat(PropertyToID(propertyName), value);
}

}  // namespace tankyard::engine
