#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/PointerEvent.h"
#include "engine/ui/PointerEventData.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace tankyard::engine {

class GameObject;
class World;

// Turns the frame's pointer events into widget notifications. A press picks the topmost raycast
// target under the pointer; the nearest click handler on it or its ancestors gets the click when
// the pointer is released over that same handler, unless a drag began in between. A drag begins
// once the pointer has moved more than DRAG_THRESHOLD pixels from the press, on the nearest
// IDragHandler, which then hears every move until the release (and the begin and the end too
// when it also implements IBeginDragHandler and IEndDragHandler). A wheel turn goes to the nearest
// scroll handler under the pointer. Each pointer id is followed on its own.
//
// What a handler throws is logged and the next event is dispatched.
class UiInputDispatcher {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;

    // hitTest finds the object under a point with the widgets as they are at that moment.
    UiInputDispatcher(World& world, std::function<GameObject*(glm::vec2)> hitTest);

    void Dispatch(const PointerEvent& event);

private:
    struct Press {
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        ObjectRef<Component> clickHandler;
        ObjectRef<Component> dragHandler;
        bool dragging = false;
    };

    void OnDown(const PointerEvent& event);
    void OnMove(const PointerEvent& event);
    void OnUp(const PointerEvent& event);
    void OnWheel(const PointerEvent& event);
    void Drag(Press& press, const PointerEvent& event);

    // The nearest enabled component of the interface on the object or its ancestors.
    template <typename Handler>
    static Component* NearestHandler(GameObject* object);
    template <typename Handler>
    void Notify(const ObjectRef<Component>& target,
                void (Handler::*method)(const PointerEventData&), const PointerEventData& data);

    World& world_;
    std::function<GameObject*(glm::vec2)> hitTest_;
    std::map<int, Press> presses_;
};

}  // namespace tankyard::engine
