/*
 * Places children one after another along a main axis and aligns each on its own across it. Both
 * axes share one code path by indexing vectors with 0 for x and 1 for y, so the vertical and
 * horizontal groups differ only in MainAxis(). ContentSize measures the children's natural sizes,
 * while Arrange may replace them where the group controls an axis.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace tankyard::engine {

void LinearLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    RectTransform::MarkLayoutDirty();
}

void LinearLayoutGroup::SetControlChildWidth(bool control) {
    controlChildWidth_ = control;
    RectTransform::MarkLayoutDirty();
}

void LinearLayoutGroup::SetControlChildHeight(bool control) {
    controlChildHeight_ = control;
    RectTransform::MarkLayoutDirty();
}

glm::vec2 LinearLayoutGroup::ContentSize(glm::vec2 /*groupSize*/,
                                         std::span<const glm::vec2> childSizes) const {
    const int main = MainAxis();
    const int cross = 1 - main;
    // Starts from the padding, which is all that an empty group needs.
    glm::vec2 content{Padding().left + Padding().right, Padding().top + Padding().bottom};
    float longest = 0.0f;
    for (const glm::vec2& size : childSizes) {
        content[main] += size[main];
        longest = std::max(longest, size[cross]);
    }
    content[cross] += longest;
    // The count is unsigned, so subtracting 1 from an empty list would wrap around.
    if (!childSizes.empty()) {
        content[main] += spacing_ * static_cast<float>(childSizes.size() - 1);
    }
    return content;
}

std::vector<Rect> LinearLayoutGroup::Arrange(const Rect& group,
                                             std::span<const glm::vec2> childSizes) const {
    std::vector<Rect> placed;
    if (childSizes.empty()) {
        return placed;
    }
    const int main = MainAxis();
    const int cross = 1 - main;
    const Rect inner = Inner(group);
    const glm::vec2 innerOrigin{inner.x, inner.y};
    const glm::vec2 innerSize{inner.width, inner.height};
    const glm::vec2 alignment{HorizontalFraction(ChildAlignment()),
                              VerticalFraction(ChildAlignment())};
    const float gaps = spacing_ * static_cast<float>(childSizes.size() - 1);
    // What the gaps leave, split equally: length 320 with 3 children and spacing 10 gives (320 -
    // 20) / 3 = 100. Gaps longer than the group give 0, not a negative size.
    const float share =
            std::max(0.0f, (innerSize[main] - gaps) / static_cast<float>(childSizes.size()));

    std::vector<glm::vec2> sizes;
    float length = gaps;
    for (const glm::vec2& natural : childSizes) {
        glm::vec2 size = natural;
        size[main] = Controls(main) ? share : natural[main];
        size[cross] = Controls(cross) ? innerSize[cross] : natural[cross];
        sizes.push_back(size);
        length += size[main];
    }

    // The line is aligned as a whole: inner length 200 with two children of 40 and spacing 10 has
    // 110 free, so a middle alignment starts 55 in. With shared sizes that fill the group nothing
    // is free and the alignment has no effect.
    float cursor = innerOrigin[main] + (innerSize[main] - length) * alignment[main];
    for (const glm::vec2& size : sizes) {
        glm::vec2 origin;
        origin[main] = cursor;
        origin[cross] = innerOrigin[cross] + (innerSize[cross] - size[cross]) * alignment[cross];
        placed.push_back({origin.x, origin.y, size.x, size.y});
        cursor += size[main] + spacing_;
    }
    return placed;
}

}  // namespace tankyard::engine
