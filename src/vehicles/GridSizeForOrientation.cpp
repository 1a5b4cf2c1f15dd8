#include "vehicles/GridSizeForOrientation.h"

#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

void GridSizeForOrientation::Awake() {
    grid_ = GetComponent<engine::GridLayoutGroup>();
}

// Only a change is written: setting the size lays out every widget again.
void GridSizeForOrientation::Update() {
    if (!engine::IsWired(*this, grid_.Get(), "a GridLayoutGroup on its object")) {
        return;
    }
    const glm::vec2 wanted =
            GetWorld().GetScreen().IsLandscape() ? landscapeCellSize_ : portraitCellSize_;
    if (grid_->CellSize() != wanted) {
        grid_->SetCellSize(wanted);
    }
}

}  // namespace tankyard
