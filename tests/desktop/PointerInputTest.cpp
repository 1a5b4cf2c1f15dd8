/*
 * Feeds hand-made SDL events through PointerInput and compares the pointer events that come out.
 * Small builders fill in the SDL structures, and TranslateAll passes them in order to a single
 * PointerInput, which remembers the mouse position, the held button and the fingers that are down.
 * The order of events within a test therefore matters as much as their contents.
 */
#include "desktop/PointerInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <SDL.h>

namespace tankyard {
namespace {

using engine::PointerEvent;
using engine::PointerEventType;

// Finger positions are fractions of the window, so expected touch coordinates are multiples of
// this size.
constexpr glm::ivec2 WINDOW{540, 960};

// The default `which` of 0 stands for a real mouse; SDL_TOUCH_MOUSEID instead marks an event SDL
// made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Leaves out events that translate to nothing, so the result can be shorter than the input and its
// indexes don't match.
std::vector<PointerEvent> TranslateAll(PointerInput& input, const std::vector<SDL_Event>& events) {
    std::vector<PointerEvent> translated;
    for (const auto& event : events) {
        if (auto pointer = input.Translate(event, WINDOW)) {
            translated.push_back(*pointer);
        }
    }
    return translated;
}

TEST(PointerInput, MouseDragIsDownMovesUpAndHoverIsDropped) {
    PointerInput input;
    const auto events =
            TranslateAll(input, {MouseMotion(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
                                 MouseMotion(15, 30), MouseButton(SDL_MOUSEBUTTONUP, 16, 31),
                                 MouseMotion(40, 40)});
    // Five events give three: the motions at (5, 5) before the press and (40, 40) after the
    // release are hover. The mouse uses pointer id 0.
    const std::vector<PointerEvent> expected = {{PointerEventType::Down, {10, 20}, 0, {}},
                                                {PointerEventType::Move, {15, 30}, 0, {}},
                                                {PointerEventType::Up, {16, 31}, 0, {}}};
    EXPECT_EQ(events, expected);
}

TEST(PointerInput, IgnoresOtherButtonsAndTheMouseCopiesOfTouches) {
    PointerInput input;
    const auto events = TranslateAll(
            input, {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                    MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    MouseMotion(2, 2, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(events.empty());
}

TEST(PointerInput, WheelScrollsAtTheMousePosition) {
    PointerInput input;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number wheel field stays zero, so the expected -1.5 can only come from the precise
    // one.
    wheel.wheel.preciseY = -1.5F;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    const auto events = TranslateAll(input, {MouseMotion(100, 200), wheel});
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, PointerEventType::Wheel);
    // The wheel event is given no position here; (100, 200) comes from the motion before it, which
    // yields no event of its own.
    EXPECT_EQ(events[0].position, glm::vec2(100, 200));
    EXPECT_EQ(events[0].wheelDelta, glm::vec2(0, -1.5F));
}

TEST(PointerInput, FingersScaleToTheWindowAndTakeTheLowestFreeId) {
    PointerInput input;
    const auto events = TranslateAll(
            input, {Finger(SDL_FINGERDOWN, 500, 0.5F, 0.25F), Finger(SDL_FINGERDOWN, 7, 0.1F, 0.1F),
                    Finger(SDL_FINGERDOWN, 42, 0.2F, 0.2F), Finger(SDL_FINGERUP, 500, 0.5F, 0.5F),
                    Finger(SDL_FINGERDOWN, 9, 0.3F, 0.3F), Finger(SDL_FINGERMOTION, 7, 0.0F, 1.0F),
                    Finger(SDL_FINGERMOTION, 555, 0.3F, 0.3F)});
    // Seven events go in and six come out, because finger 555 moves without ever having gone down.
    ASSERT_EQ(events.size(), 6U);
    // 0.5 * 540 = 270 and 0.25 * 960 = 240. Finger ids start at 1, as 0 belongs to the mouse.
    EXPECT_EQ(events[0], (PointerEvent{PointerEventType::Down, {270, 240}, 1, {}}));
    EXPECT_EQ(events[1].pointerId, 2);
    // Finger 7 sorts before finger 500, so the ids in use are not met in order.
    EXPECT_EQ(events[2].pointerId, 3);
    // The lifted finger still reports id 1; only afterwards is that id free, and finger 9 takes it
    // in the next event.
    EXPECT_EQ(events[3], (PointerEvent{PointerEventType::Up, {270, 480}, 1, {}}));
    EXPECT_EQ(events[4].pointerId, 1);
    // Finger 7 keeps id 2 although id 1 was freed and taken again meanwhile.
    EXPECT_EQ(events[5], (PointerEvent{PointerEventType::Move, {0, 960}, 2, {}}));
}

}  // namespace
}  // namespace tankyard
