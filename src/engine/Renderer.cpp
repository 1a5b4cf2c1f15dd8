/*
 * Keeps a single material list that is either shared or owned, told apart by instanced_. Assigning
 * shared materials clears the flag, and the next Materials() call swaps each entry for a copy and
 * sets it.
 */
#include "engine/Renderer.h"

#include "engine/GameObject.h"

namespace tankyard::engine {

void Renderer::SetSharedMaterials(MaterialList materials) {
    materials_ = std::move(materials);
    instanced_ = false;
}

const MaterialList& Renderer::Materials() {
    if (!instanced_) {
        for (auto& material : materials_) {
            material = Copy(material);
        }
        instanced_ = true;
    }
    return materials_;
}

void Renderer::SetMaterials(const MaterialList& materials) {
    MaterialList copies;
    copies.reserve(materials.size());
    for (const auto& material : materials) {
        copies.push_back(Copy(material));
    }
    // The copies are complete before the old list goes, because the argument may be materials_
    // itself, as returned by Materials().
    materials_ = std::move(copies);
    instanced_ = true;
}

Bounds Renderer::WorldBounds() const {
    const glm::mat4 world = GetTransform().WorldMatrix();
    if (mesh_ == nullptr) {
        const glm::vec3 position(world[3]);
        return {position, position};
    }
    return mesh_->GetBounds().Transformed(world);
}

std::shared_ptr<Material> Renderer::Copy(const std::shared_ptr<Material>& material) {
    // An empty slot stays empty, so the other materials keep their indices.
    if (material == nullptr) {
        return nullptr;
    }
    auto copy = std::make_shared<Material>(*material);
    copy->SetName(material->Name() + " (Instance)");
    return copy;
}

}  // namespace tankyard::engine
