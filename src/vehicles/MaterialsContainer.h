#pragma once

#include <utility>

#include "engine/Renderer.h"

namespace tankyard {

// One stage's material set of a material part: one material per sub-mesh of its renderer.
struct MaterialsContainer {
    engine::MaterialList materials;

    MaterialsContainer() = default;
    // Wraps a copy of the list; the materials themselves stay shared.
    MaterialsContainer(engine::MaterialList list) : materials(std::move(list)) {}

    operator const engine::MaterialList&() const { return materials; }
};

}  // namespace tankyard
