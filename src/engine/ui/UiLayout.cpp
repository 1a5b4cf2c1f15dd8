/*
 * Walks each widget tree from its root down, giving the widgets it reaches a screen rectangle and
 * writing the matching local position to their Transforms. Screen y points down while anchors,
 * pivots and Transforms have y up, so the helpers convert between the two. LayOut must adopt
 * outside moves of a Transform before it computes the rectangle, and writes the Transform back
 * only once a layout group has settled the size. The slots a group hands out travel down the
 * recursion as placed.
 */
#include "engine/ui/UiLayout.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace tankyard::engine {
namespace {

RectTransform* EnabledRect(const GameObject& object) {
    RectTransform* widget = object.GetComponent<RectTransform>();
    return widget != nullptr && widget->IsEnabled() ? widget : nullptr;
}

LayoutGroup* EnabledGroup(const GameObject& object) {
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    return group != nullptr && group->IsEnabled() ? group : nullptr;
}

// Pivot y runs up from the bottom edge: for the rectangle at 350, 175 sized 100 x 50, pivot (0.5,
// 0) gives (400, 225), the middle of the bottom edge.
glm::vec2 PivotOnScreen(const Rect& rect, glm::vec2 pivot) {
    return {rect.x + pivot.x * rect.width, rect.y + (1.0f - pivot.y) * rect.height};
}

// Stops at the first enabled widget of a branch, because LayOut reaches the ones below it.
void CollectRoots(GameObject& object, std::vector<RectTransform*>& roots) {
    if (!object.ActiveSelf() || object.IsDestroyRequested()) {
        return;
    }
    if (RectTransform* widget = EnabledRect(object)) {
        roots.push_back(widget);
        return;
    }
    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        CollectRoots(object.GetChild(index), roots);
    }
}

int SortingOrderOf(const RectTransform& root) {
    const Canvas* canvas = root.GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsEnabled() ? canvas->SortingOrder() : 0;
}

}  // namespace

void UiLayout::Run(World& world) {
    const Rect screen{0.0f, 0.0f, static_cast<float>(world.GetScreen().Width()),
                      static_cast<float>(world.GetScreen().Height())};
    // The pivot at the bottom left makes a root's local position count from that corner.
    const Frame screenFrame{screen, {0.0f, screen.height}};
    for (RectTransform* root : Roots(world)) {
        LayOut(root->GetGameObject(), screenFrame, std::nullopt);
    }
}

std::vector<RectTransform*> UiLayout::Roots(World& world) {
    std::vector<RectTransform*> roots;
    const SceneManager& scenes = world.GetScenes();
    for (std::size_t sceneIndex = 0; sceneIndex < scenes.SceneCount(); ++sceneIndex) {
        const Scene& scene = scenes.GetSceneAt(sceneIndex);
        if (!scene.IsLoaded()) {
            continue;
        }
        for (std::size_t rootIndex = 0; rootIndex < scene.RootCount(); ++rootIndex) {
            CollectRoots(scene.GetRoot(rootIndex), roots);
        }
    }
    // Stable, so that roots of equal order keep the order in which they were collected.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const RectTransform* a, const RectTransform* b) {
                         return SortingOrderOf(*a) < SortingOrderOf(*b);
                     });
    return roots;
}

// A set placed is the slot from a parent group and replaces the anchors' rectangle. An object
// without an enabled widget passes its parent's frame on unchanged.
void UiLayout::LayOut(GameObject& object, const Frame& parent, const std::optional<Rect>& placed) {
    Frame frame = parent;
    std::vector<std::pair<const GameObject*, Rect>> placedChildren;
    if (RectTransform* widget = EnabledRect(object)) {
        // The slot decides a placed widget's position, so a move of its Transform is not adopted
        // and SyncTransform overwrites it.
        if (!placed) {
            AdoptTransformMove(*widget);
        }
        Rect rect = placed ? *placed : FromAnchors(*widget, parent.rect);
        if (const LayoutGroup* group = EnabledGroup(object)) {
            std::vector<const GameObject*> children;
            std::vector<glm::vec2> sizes;
            for (std::size_t index = 0; index < object.ChildCount(); ++index) {
                const GameObject& child = object.GetChild(index);
                // Same test as in the recursion below, so skipped children take up no slot.
                // children and sizes stay parallel, which lets Arrange's results be matched to
                // objects by index.
                if (const RectTransform* childWidget = EnabledRect(child);
                    childWidget != nullptr && child.ActiveSelf() && !child.IsDestroyRequested()) {
                    const Rect natural = FromAnchors(*childWidget, rect);
                    children.push_back(&child);
                    sizes.emplace_back(natural.width, natural.height);
                }
            }
            // Fitting comes before Arrange, so that the slots are laid out in the final rectangle.
            if (group->FitWidthToContent() || group->FitHeightToContent()) {
                FitToContent(*widget, rect, group->ContentSize({rect.width, rect.height}, sizes),
                             group->FitWidthToContent(), group->FitHeightToContent(),
                             placed.has_value());
            }
            const std::vector<Rect> rects = group->Arrange(rect, sizes);
            for (std::size_t index = 0; index < children.size(); ++index) {
                placedChildren.emplace_back(children[index], rects[index]);
            }
        }
        widget->screenRect_ = rect;
        SyncTransform(*widget, parent);
        frame = {rect, PivotOnScreen(rect, widget->Pivot())};
    }
    for (std::size_t index = 0; index < object.ChildCount(); ++index) {
        GameObject& child = object.GetChild(index);
        if (!child.ActiveSelf() || child.IsDestroyRequested()) {
            continue;
        }
        const auto slot =
                std::find_if(placedChildren.begin(), placedChildren.end(),
                             [&child](const auto& entry) { return entry.first == &child; });
        LayOut(child, frame,
               slot == placedChildren.end() ? std::nullopt : std::optional<Rect>(slot->second));
    }
}

// Works in the parent's own frame (origin at its bottom left, y up), where the anchors and the
// anchored position are defined, and turns the result into screen coordinates at the end.
Rect UiLayout::FromAnchors(const RectTransform& widget, const Rect& parent) {
    // In a parent of 800 x 600 at the origin, anchors and pivot (0.5, 0.5), size delta 100 x 50
    // and anchored position (0, 100) give the pivot (400, 400), low (350, 375) and the screen
    // rectangle 350, 175, 100 x 50. A size that would be negative becomes 0.
    const glm::vec2 parentSize{parent.width, parent.height};
    const glm::vec2 anchorLow = widget.AnchorMin() * parentSize;
    const glm::vec2 anchorHigh = widget.AnchorMax() * parentSize;
    const glm::vec2 size = glm::max(anchorHigh - anchorLow + widget.SizeDelta(), glm::vec2(0.0f));
    const glm::vec2 pivot =
            anchorLow + (anchorHigh - anchorLow) * widget.Pivot() + widget.AnchoredPosition();
    const glm::vec2 low = pivot - size * widget.Pivot();
    return {parent.x + low.x, parent.y + parent.height - (low.y + size.y), size.x, size.y};
}

// Code that moves the Transform between layouts moves the widget: the difference from the position
// last written goes into the anchored position. Before the first layout there is nothing to
// compare with.
void UiLayout::AdoptTransformMove(RectTransform& widget) {
    if (!widget.writtenLocalPosition_) {
        return;
    }
    const glm::vec3& local = widget.GetTransform().LocalPosition();
    const glm::vec2 moved = glm::vec2(local.x, local.y) - *widget.writtenLocalPosition_;
    widget.anchoredPosition_ += moved;
}

// A group sized to its content grows and shrinks around its pivot. Its size delta takes the
// change, so that the widget keeps the size the next time it is read.
void UiLayout::FitToContent(RectTransform& widget, Rect& rect, glm::vec2 contentSize, bool width,
                            bool height, bool placedByGroup) {
    // With x 100, width 200, pivot 0.5 and content 300, the pivot stays at 200, x becomes 50 and
    // the size delta grows by 100. In a slot the old width came from the parent group, not from
    // the size delta, so the delta is left alone.
    const glm::vec2 pivot = widget.Pivot();
    if (width) {
        const float pivotX = rect.x + pivot.x * rect.width;
        if (!placedByGroup) {
            widget.sizeDelta_.x += contentSize.x - rect.width;
        }
        rect.width = contentSize.x;
        rect.x = pivotX - pivot.x * rect.width;
    }
    if (height) {
        const float pivotY = rect.y + (1.0f - pivot.y) * rect.height;
        if (!placedByGroup) {
            widget.sizeDelta_.y += contentSize.y - rect.height;
        }
        rect.height = contentSize.y;
        rect.y = pivotY - (1.0f - pivot.y) * rect.height;
    }
}

// The local position is the offset from the parent's pivot with y flipped; z is kept. Remembering
// it lets AdoptTransformMove tell later moves from this write.
void UiLayout::SyncTransform(RectTransform& widget, const Frame& parent) {
    const glm::vec2 pivot = PivotOnScreen(widget.screenRect_, widget.Pivot());
    const glm::vec2 local{pivot.x - parent.pivot.x, parent.pivot.y - pivot.y};
    Transform& transform = widget.GetTransform();
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
    widget.writtenLocalPosition_ = local;
}

}  // namespace tankyard::engine
