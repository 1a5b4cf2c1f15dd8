#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace tankyard {

// One material of a package, as the renderer needs it. Shader is the family named in the
// package ("blueprint", "dissolve", "painted"); float properties are the ones the game drives.
struct ContentMaterial {
    std::string name;
    std::string shader;
    std::array<float, 4> baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    float metallic = 1.0f;
    float roughness = 1.0f;
    std::array<float, 3> emissive{0.0f, 0.0f, 0.0f};
    bool alphaBlend = false;
    std::map<std::string, float, std::less<>> floatProperties;

    bool HasProperty(std::string_view property) const {
        return floatProperties.find(property) != floatProperties.end();
    }
};

}  // namespace tankyard
