#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tankyard::engine {

// Children in one line, top to bottom or left to right, with a fixed gap between neighbours.
// Controlling a child's size along the line shares the group's length equally among the
// children; across the line it stretches each child to the group's breadth.
class LinearLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Vertical, Horizontal };

    explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}

    [[nodiscard]] float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    [[nodiscard]] bool ControlChildWidth() const { return controlChildWidth_; }
    void SetControlChildWidth(bool control);
    [[nodiscard]] bool ControlChildHeight() const { return controlChildHeight_; }
    void SetControlChildHeight(bool control);

    [[nodiscard]] glm::vec2 ContentSize(glm::vec2 groupSize,
                                        std::span<const glm::vec2> childSizes) const override;
    [[nodiscard]] std::vector<Rect> Arrange(const Rect& group,
                                            std::span<const glm::vec2> childSizes) const override;

private:
    [[nodiscard]] int MainAxis() const { return axis_ == Axis::Vertical ? 1 : 0; }
    [[nodiscard]] bool Controls(int axis) const {
        return axis == 0 ? controlChildWidth_ : controlChildHeight_;
    }

    Axis axis_;
    float spacing_ = 0.0f;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

}  // namespace tankyard::engine
