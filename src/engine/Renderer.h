#pragma once

#include <memory>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

namespace tankyard::engine {

using MaterialList = std::vector<std::shared_ptr<Material>>;

// Draws a mesh with one material per sub-mesh slot; the desktop draws every renderer that is
// active and enabled, headless runs draw nothing.
//
// SharedMaterials are the materials as assigned, possibly shared with other renderers.
// Materials() turns them into copies owned by this renderer on first use, so changing a property
// through it never touches the shared originals.
class Renderer : public Component {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    const MaterialList& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(MaterialList materials);
    // This renderer's own copies, made from the shared materials on the first call after they
    // were assigned.
    const MaterialList& Materials();
    // Installs a fresh copy of each given material, in order.
    void SetMaterials(const MaterialList& materials);
    bool HasInstanceMaterials() const { return instanced_; }

    // The mesh bounds in world space; a zero box at the object's position without a mesh.
    Bounds WorldBounds() const;

private:
    static std::shared_ptr<Material> Copy(const std::shared_ptr<Material>& material);

    std::shared_ptr<const Mesh> mesh_;
    MaterialList materials_;
    bool instanced_ = false;
};

}  // namespace tankyard::engine
