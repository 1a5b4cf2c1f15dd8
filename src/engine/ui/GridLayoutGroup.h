#pragma once

#include "engine/ui/LayoutGroup.h"

#include <cstddef>

namespace tankyard::engine {

// Children in cells of one size, left to right and then top to bottom. Without a constraint as
// many columns as fit the group's width are used; with a column count exactly that many.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    [[nodiscard]] glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 cellSize);
    [[nodiscard]] glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing);
    [[nodiscard]] Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    // The number of columns under FixedColumnCount; at least 1.
    [[nodiscard]] int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);

    [[nodiscard]] glm::vec2 ContentSize(glm::vec2 groupSize,
                                        std::span<const glm::vec2> childSizes) const override;
    [[nodiscard]] std::vector<Rect> Arrange(const Rect& group,
                                            std::span<const glm::vec2> childSizes) const override;

private:
    [[nodiscard]] std::size_t Columns(float innerWidth, std::size_t childCount) const;
    [[nodiscard]] glm::vec2 BlockSize(std::size_t columns, std::size_t childCount) const;

    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace tankyard::engine
