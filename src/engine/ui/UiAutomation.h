#pragma once

#include "engine/GameObject.h"
#include "engine/ui/UiAutomationError.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace tankyard::engine {

class HeadlessWorld;
class UiSystem;

// What headless tests and tools do with the widgets: find them by object path ("Canvas/Shop/Buy",
// from a scene root), read their text and operate them the way the player would. Every lookup
// throws UiAutomationError naming the path when there is no such object, it lacks the widget or
// cannot be operated.
class UiAutomation {
public:
    // Runs one frame of the world the widgets live in; how far engine time and the clock move
    // in it is the caller's business.
    using StepFrame = std::function<void()>;

    // What a player can see of an object: whether it is shown and, for a button or a toggle,
    // whether it takes input.
    struct ObjectState {
        // Active itself and below active parents.
        bool active = false;
        // Set for a selectable only.
        std::optional<bool> interactable;

        bool operator==(const ObjectState&) const = default;
    };

    UiAutomation(UiSystem& ui, StepFrame stepFrame);
    // Steps the headless world by its default frame time.
    UiAutomation(HeadlessWorld& world, UiSystem& ui);

    // The object at the path, inactive ones included.
    [[nodiscard]] GameObject& Find(std::string_view path) const;
    // The component of type T on the object at the path.
    template <typename T>
    [[nodiscard]] T& FindWidget(std::string_view path) const;

    // The plain text (tags removed) of the Text on the object at the path, or else of the first
    // active Text below it, such as a button's label.
    [[nodiscard]] std::string ReadText(std::string_view path) const;
    [[nodiscard]] ObjectState ReadState(std::string_view path) const;

    // Presses and releases the pointer at the centre of the active widget at the path and steps
    // one frame. Whatever is on top there takes the click, as it would a player's; a button that
    // is not interactable takes it and does nothing.
    void Click(std::string_view path);
    // Presses and releases the pointer at the centre of the button and steps one frame, so the
    // click goes through hit-testing like the player's: a blocker or another widget on top takes
    // it. Returns whether the button raised onClick. Throws when the button is inactive or not
    // interactable.
    bool ClickButton(std::string_view path);
    // Raises the button's click at once, without input or a frame, after the same checks.
    void ClickButtonImmediately(std::string_view path);
    // The same for a toggle: returns whether its state changed.
    bool ClickToggle(std::string_view path);

    // Presses at one point, moves to the other in even steps and releases there, then steps
    // one frame.
    void Drag(glm::vec2 from, glm::vec2 to, int moves = 4);
    // The same from the centre of the active widget at the path, by an offset in screen pixels.
    void DragBy(std::string_view path, glm::vec2 offset, int moves = 4);
    // Turns the wheel over a point, then steps one frame.
    void Scroll(glm::vec2 at, glm::vec2 wheelDelta);

    // The centre of the widget at the path as the layout has it now.
    [[nodiscard]] glm::vec2 CenterOf(std::string_view path) const;

private:
    [[nodiscard]] GameObject& FindActive(std::string_view path) const;
    template <typename T>
    [[nodiscard]] T& FindOperable(std::string_view path, std::string_view what) const;
    void PressAndRelease(glm::vec2 point);

    UiSystem& ui_;
    StepFrame stepFrame_;
};

template <typename T>
T& UiAutomation::FindWidget(std::string_view path) const {
    T* widget = Find(path).GetComponent<T>();
    if (widget == nullptr) {
        throw UiAutomationError("the object at \"" + std::string(path) + "\" has no such widget");
    }
    return *widget;
}

}  // namespace tankyard::engine
