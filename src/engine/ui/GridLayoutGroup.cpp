/*
 * Lays children out in equal cells. Columns settles how many stand side by side and BlockSize
 * turns that into the space the cells take; ContentSize and Arrange both build on these two, so
 * the size reported and the cells placed follow the same rules. Of the children's own sizes only
 * the count matters.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tankyard::engine {

void GridLayoutGroup::SetCellSize(glm::vec2 cellSize) {
    cellSize_ = cellSize;
    RectTransform::MarkLayoutDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    spacing_ = spacing;
    RectTransform::MarkLayoutDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    RectTransform::MarkLayoutDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    constraintCount_ = std::max(1, count);
    RectTransform::MarkLayoutDirty();
}

std::size_t GridLayoutGroup::Columns(float innerWidth, std::size_t childCount) const {
    std::size_t columns = static_cast<std::size_t>(constraintCount_);
    if (constraint_ == Constraint::Flexible) {
        const float step = cellSize_.x + spacing_.x;
        // n cells need n - 1 gaps, so one spacing is added to the width before dividing: width
        // 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
        const float fitting = step > 0.0f ? std::floor((innerWidth + spacing_.x) / step) : 1.0f;
        columns = static_cast<std::size_t>(std::max(1.0f, fitting));
    }
    // Capped at the child count so that a short single row is aligned by its real width, and at
    // least 1 because the callers divide by it.
    return std::max<std::size_t>(1, std::min(columns, std::max<std::size_t>(1, childCount)));
}

glm::vec2 GridLayoutGroup::BlockSize(std::size_t columns, std::size_t childCount) const {
    if (childCount == 0) {
        return {0.0f, 0.0f};
    }
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows. Without the return for no
    // children, rows - 1 would wrap around.
    const std::size_t rows = (childCount + columns - 1) / columns;
    return {static_cast<float>(columns) * cellSize_.x +
                    static_cast<float>(columns - 1) * spacing_.x,
            static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
}

glm::vec2 GridLayoutGroup::ContentSize(glm::vec2 groupSize,
                                       std::span<const glm::vec2> childSizes) const {
    const float innerWidth = groupSize.x - Padding().left - Padding().right;
    const glm::vec2 block = BlockSize(Columns(innerWidth, childSizes.size()), childSizes.size());
    return {block.x + Padding().left + Padding().right, block.y + Padding().top + Padding().bottom};
}

std::vector<Rect> GridLayoutGroup::Arrange(const Rect& group,
                                           std::span<const glm::vec2> childSizes) const {
    const Rect inner = Inner(group);
    const std::size_t columns = Columns(inner.width, childSizes.size());
    const glm::vec2 block = BlockSize(columns, childSizes.size());
    // The alignment shares out the free space. It is negative for a block larger than the group,
    // which then sticks out on both sides when centred.
    const float left = inner.x + (inner.width - block.x) * HorizontalFraction(ChildAlignment());
    const float top = inner.y + (inner.height - block.y) * VerticalFraction(ChildAlignment());

    std::vector<Rect> placed;
    for (std::size_t index = 0; index < childSizes.size(); ++index) {
        const auto column = static_cast<float>(index % columns);
        const auto row = static_cast<float>(index / columns);
        placed.push_back({left + column * (cellSize_.x + spacing_.x),
                          top + row * (cellSize_.y + spacing_.y), cellSize_.x, cellSize_.y});
    }
    return placed;
}

}  // namespace tankyard::engine
