#pragma once

#include "engine/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace tankyard::engine {

// Space kept free between a group's edges and its children, in pixels.
struct Insets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const Insets&) const = default;
};

// Places the active children (those with a RectTransform) of its object in its rectangle,
// overriding their anchors. Each child comes with the size its own anchors and size delta give it
// inside the group. A group can also size its own rectangle to what it holds, which is how the
// content of a scroll list grows with its rows; it then grows or shrinks around its pivot.
class LayoutGroup : public Component {
public:
    [[nodiscard]] const Insets& Padding() const { return padding_; }
    void SetPadding(const Insets& padding);
    // Where the block of children sits when it is smaller than the group.
    [[nodiscard]] Alignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Alignment alignment);
    [[nodiscard]] bool FitWidthToContent() const { return fitWidth_; }
    void SetFitWidthToContent(bool fit);
    [[nodiscard]] bool FitHeightToContent() const { return fitHeight_; }
    void SetFitHeightToContent(bool fit);

    // The size the children need, padding included, in a group of the given size.
    [[nodiscard]] virtual glm::vec2 ContentSize(glm::vec2 groupSize,
                                                std::span<const glm::vec2> childSizes) const = 0;
    // The children's rectangles, in the order of the sizes.
    [[nodiscard]] virtual std::vector<Rect> Arrange(
            const Rect& group, std::span<const glm::vec2> childSizes) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The group's rectangle less its padding.
    [[nodiscard]] Rect Inner(const Rect& group) const;

private:
    Insets padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

}  // namespace tankyard::engine
