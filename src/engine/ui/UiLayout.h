#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace tankyard::engine {

class GameObject;
class RectTransform;
class World;

// Computes the rectangles of every widget of the loaded scenes from the screen down: anchors
// and pivots first, then the layout groups, then the widgets' Transforms (see RectTransform).
// Inactive objects and disabled RectTransforms are skipped and keep their last rectangle.
class UiLayout {
public:
    static void Run(World& world);

    // The topmost widgets of every widget tree, in drawing order: by canvas sorting order, then
    // in scene load order and hierarchy order.
    static std::vector<RectTransform*> Roots(World& world);

private:
    struct Frame {
        Rect rect;
        glm::vec2 pivot;  // screen position of the parent's pivot
    };

    static void LayOut(GameObject& object, const Frame& parent, const std::optional<Rect>& placed);
    static Rect FromAnchors(const RectTransform& widget, const Rect& parent);
    static void AdoptTransformMove(RectTransform& widget);
    static void FitToContent(RectTransform& widget, Rect& rect, glm::vec2 contentSize, bool width,
                             bool height, bool placedByGroup);
    static void SyncTransform(RectTransform& widget, const Frame& parent);
};

}  // namespace tankyard::engine
