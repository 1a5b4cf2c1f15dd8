#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/GridLayoutGroup.h"

namespace tankyard {

// Gives the grid layout on the same object the cell size of the screen's orientation.
class GridSizeForOrientation final : public engine::Component {
public:
    // Set in the scene.
    GridSizeForOrientation(glm::vec2 landscapeCellSize, glm::vec2 portraitCellSize)
        : landscapeCellSize_(landscapeCellSize), portraitCellSize_(portraitCellSize) {}

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec2 landscapeCellSize_;
    glm::vec2 portraitCellSize_;
    engine::ObjectRef<engine::GridLayoutGroup> grid_;
};

}  // namespace tankyard
