/*
 * Maps SDL events to pointer events, keeping the state needed to fill in what a single event
 * lacks. Translate handles the mouse itself and hands finger events to TranslateFinger; events
 * with nothing to report give an empty result. The mouse's button state and last position carry
 * over between calls, so events must arrive in order for moves, wheel turns and MouseHeldAt to be
 * right.
 */
#include "desktop/PointerInput.h"

#include <set>

#include <SDL.h>

namespace tankyard {

using engine::PointerEvent;
using engine::PointerEventType;

std::optional<PointerEvent> PointerInput::Translate(const SDL_Event& event, glm::ivec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse copies would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            mousePosition = {static_cast<float>(event.button.x),
                             static_cast<float>(event.button.y)};
            mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            return PointerEvent{mouseDown ? PointerEventType::Down : PointerEventType::Up,
                                mousePosition,
                                0,
                                {}};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            // Recorded even while no button is down, because a wheel event is reported at the last
            // known position.
            mousePosition = {static_cast<float>(event.motion.x),
                             static_cast<float>(event.motion.y)};
            if (!mouseDown) {
                return std::nullopt;
            }
            return PointerEvent{PointerEventType::Move, mousePosition, 0, {}};
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            // A flipped wheel reports reversed values; the sign turns them back, so 1 notch
            // becomes -1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            const glm::vec2 notches{event.wheel.preciseX, event.wheel.preciseY};
            return PointerEvent{PointerEventType::Wheel, mousePosition, 0, notches * flip};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event, windowSize);
        default:
            return std::nullopt;
    }
}

std::optional<glm::vec2> PointerInput::MouseHeldAt() const {
    if (!mouseDown) {
        return std::nullopt;
    }
    return mousePosition;
}

// SDL gives finger positions as shares of the window: x 0.25 in a window 800 wide is 200. A
// finger's id is set on its down event and looked up for the moves and the up.
std::optional<PointerEvent> PointerInput::TranslateFinger(const SDL_Event& event,
                                                          glm::ivec2 windowSize) {
    const glm::vec2 position{event.tfinger.x * static_cast<float>(windowSize.x),
                             event.tfinger.y * static_cast<float>(windowSize.y)};
    const std::int64_t finger = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        std::set<int> taken;
        for (const auto& [other, otherId] : fingers) {
            taken.insert(otherId);
        }
        // Ids are reused: with 1 and 3 taken the next finger gets 2.
        int id = 1;
        while (taken.contains(id)) {
            ++id;
        }
        fingers[finger] = id;
        return PointerEvent{PointerEventType::Down, position, id, {}};
    }
    const auto known = fingers.find(finger);
    // A move or up without a recorded down has no id to report and is dropped.
    if (known == fingers.end()) {
        return std::nullopt;
    }
    const int id = known->second;
    if (event.type == SDL_FINGERUP) {
        fingers.erase(known);
        return PointerEvent{PointerEventType::Up, position, id, {}};
    }
    return PointerEvent{PointerEventType::Move, position, id, {}};
}

}  // namespace tankyard
