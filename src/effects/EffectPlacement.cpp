/*
 * Moves an object through whatever decides its position, the anchors for a widget and the
 * Transform for anything else. The world version turns a widget's target into an offset from its
 * parent and hands it to the local version, so both pin a widget the same way.
 */
#include "effects/EffectPlacement.h"

#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"

namespace tankyard {

void EffectPlacement::MoveToLocalPosition(engine::GameObject& object, glm::vec3 position) {
    auto* widget = object.GetComponent<engine::RectTransform>();
    if (widget == nullptr) {
        object.GetTransform().SetLocalPosition(position);
        return;
    }
    const engine::GameObject* parent = object.Parent();
    const auto* parentWidget =
            parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const glm::vec2 pivot = parentWidget != nullptr ? parentWidget->Pivot() : glm::vec2(0.5f);
    widget->SetAnchors(pivot, pivot);
    // The Transform is left to the layout, which would otherwise take a move of it for a
    // second move of the widget.
    widget->SetAnchoredPosition({position.x, position.y});
}

void EffectPlacement::MoveToWorldPosition(engine::GameObject& object, glm::vec3 position) {
    const engine::GameObject* parent = object.Parent();
    const glm::vec3 origin =
            parent != nullptr ? parent->GetTransform().Position() : glm::vec3(0.0f);
    if (object.GetComponent<engine::RectTransform>() != nullptr) {
        // With the parent at (400, 300), a world target of (450, 320) becomes the offset (50, 20);
        // without a parent the target passes through unchanged.
        MoveToLocalPosition(object, position - origin);
        return;
    }
    object.GetTransform().SetPosition(position);
}

}  // namespace tankyard
