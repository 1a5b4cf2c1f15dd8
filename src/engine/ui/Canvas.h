#pragma once

#include "engine/Component.h"

namespace tankyard::engine {

// Marks the topmost widget of a tree that is drawn above or below other trees: trees are drawn
// (and hit) in ascending sorting order, trees of equal order in scene and hierarchy order. A
// topmost widget without a canvas counts as order 0. The loading overlay of the start-up scene
// uses a high order to stay above the game scene that loads after it.
class Canvas final : public Component {
public:
    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingOrder_ = 0;
};

}  // namespace tankyard::engine
