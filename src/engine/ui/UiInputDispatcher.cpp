/*
 * Keeps one Press per pointer id from Down to Up and decides from it whether the pointer drags or
 * clicks. Down finds both candidate handlers with the hit test; Move and Up pass the press through
 * Drag, which may turn it into a drag, and Up removes it. Calls to widgets go through Notify,
 * which checks the target again because a handler found at press time may be disabled by the time
 * it is due.
 */
#include "engine/ui/UiInputDispatcher.h"

#include "engine/World.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IScrollHandler.h"

#include <exception>
#include <string>
#include <utility>

namespace tankyard::engine {

UiInputDispatcher::UiInputDispatcher(World& world, std::function<GameObject*(glm::vec2)> hitTest)
    : world_(world), hitTest_(std::move(hitTest)) {}

void UiInputDispatcher::Dispatch(const PointerEvent& event) {
    switch (event.type) {
        case PointerEventType::Down:
            OnDown(event);
            break;
        case PointerEventType::Move:
            OnMove(event);
            break;
        case PointerEventType::Up:
            OnUp(event);
            break;
        case PointerEventType::Wheel:
            OnWheel(event);
            break;
    }
}

void UiInputDispatcher::OnDown(const PointerEvent& event) {
    GameObject* hit = hitTest_(event.position);
    Press press;
    press.pressPosition = event.position;
    press.lastPosition = event.position;
    press.clickHandler = NearestHandler<IPointerClickHandler>(hit);
    press.dragHandler = NearestHandler<IDragHandler>(hit);
    presses_[event.pointerId] = press;
}

void UiInputDispatcher::OnMove(const PointerEvent& event) {
    // A move without a press, such as a hovering mouse, has no entry and is ignored.
    const auto found = presses_.find(event.pointerId);
    if (found == presses_.end()) {
        return;
    }
    Drag(found->second, event);
}

void UiInputDispatcher::OnUp(const PointerEvent& event) {
    const auto found = presses_.find(event.pointerId);
    if (found == presses_.end()) {
        return;
    }
    // The release may lie past the threshold with no move before it, so it goes through Drag
    // first; otherwise a fast swipe would end as a click.
    Drag(found->second, event);
    // Copied and erased before the end or click handler runs, so the press is already over when
    // that handler is called.
    const Press press = found->second;
    presses_.erase(found);

    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = press.pressPosition;
    if (press.dragging) {
        Notify<IEndDragHandler>(press.dragHandler, &IEndDragHandler::OnEndDrag, data);
        return;
    }
    // Handlers are compared, not hit objects: pressing a button's label and releasing on its icon
    // still clicks the button.
    if (press.clickHandler && NearestHandler<IPointerClickHandler>(hitTest_(event.position)) ==
                                      press.clickHandler.Get()) {
        Notify<IPointerClickHandler>(press.clickHandler, &IPointerClickHandler::OnPointerClick,
                                     data);
    }
}

void UiInputDispatcher::OnWheel(const PointerEvent& event) {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = event.position;
    data.scrollDelta = event.wheelDelta;
    Notify<IScrollHandler>(NearestHandler<IScrollHandler>(hitTest_(event.position)),
                           &IScrollHandler::OnScroll, data);
}

// Moves below the threshold change nothing, so a finger that trembles still clicks.
void UiInputDispatcher::Drag(Press& press, const PointerEvent& event) {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = press.pressPosition;
    data.delta = event.position - press.lastPosition;
    // The last position stays at the press while below the threshold, so the first delta covers
    // the whole way. Pressed at x 100, a move to 106 stops here (6 <= 10); one to 112 begins the
    // drag and reports 12, and 115 then reports 3.
    if (!press.dragging) {
        if (!press.dragHandler ||
            glm::length(event.position - press.pressPosition) <= DRAG_THRESHOLD) {
            return;
        }
        press.dragging = true;
        press.clickHandler = nullptr;
        Notify<IBeginDragHandler>(press.dragHandler, &IBeginDragHandler::OnBeginDrag, data);
    }
    if (data.delta != glm::vec2(0.0f)) {
        Notify<IDragHandler>(press.dragHandler, &IDragHandler::OnDrag, data);
    }
    press.lastPosition = event.position;
}

// On one object the lowest component index wins; a disabled handler is passed over and the search
// goes on, upwards if need be. A null object gives nullptr.
template <typename Handler>
Component* UiInputDispatcher::NearestHandler(GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        for (std::size_t index = 0; index < object->ComponentCount(); ++index) {
            Component& component = object->GetComponentAt(index);
            if (dynamic_cast<Handler*>(&component) != nullptr && component.IsActiveAndEnabled()) {
                return &component;
            }
        }
    }
    return nullptr;
}

template <typename Handler>
void UiInputDispatcher::Notify(const ObjectRef<Component>& target,
                               void (Handler::*method)(const PointerEventData&),
                               const PointerEventData& data) {
    // A target without this interface is skipped silently, so a drag handler need not implement
    // the begin and end callbacks.
    auto* handler = dynamic_cast<Handler*>(target.Get());
    if (handler == nullptr || !target->IsActiveAndEnabled()) {
        return;
    }
    try {
        (handler->*method)(data);
    } catch (const std::exception& error) {
        world_.GetLog().Error("UiInputDispatcher :: " + target->TypeName() + " on " +
                              target->GetGameObject().Name() + " failed: " + error.what());
    } catch (...) {
        world_.GetLog().Error("UiInputDispatcher :: " + target->TypeName() + " on " +
                              target->GetGameObject().Name() + " failed with an unknown exception");
    }
}

}  // namespace tankyard::engine
