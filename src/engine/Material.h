#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace tankyard::engine {

// Surface settings for a renderer: a shader name, a base colour and named float properties
// ("_Progress", "_GlowStrength") that game code drives and the desktop passes to the shader.
// Materials are shared by default; Renderer::Materials makes per-renderer copies.
class Material {
public:
    explicit Material(std::string name = "Material", std::string shaderName = "");

    // The process-wide id of a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view propertyName);
    // The name an id was made from, or "" for an id never handed out.
    static const std::string& PropertyName(int propertyId);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }

    // A material has the properties its content gave it and those set since.
    bool HasProperty(int propertyId) const { return floats_.count(propertyId) != 0; }
    bool HasProperty(std::string_view propertyName) const;
    // 0 for a property the material does not have.
    float GetFloat(int propertyId) const;
    float GetFloat(std::string_view propertyName) const;
    void SetFloat(int propertyId, float value) { floats_[propertyId] = value; }
    void SetFloat(std::string_view propertyName, float value);
    const std::map<int, float>& FloatProperties() const { return floats_; }

private:
    std::string name_;
    std::string shaderName_;
    glm::vec4 color_{1.0f};
    std::map<int, float> floats_;
};

}  // namespace tankyard::engine
