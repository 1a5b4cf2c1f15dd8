/*
 * Turns object paths into widgets and operates them through pointer events queued on the world. A
 * path is resolved by Find, checked by FindActive and FindOperable, and turned into a screen point
 * by CenterOf after a layout. The events of one action are queued together and then stepFrame_
 * runs once, so ClickButton and ClickToggle can report the outcome when they return.
 * ClickButtonImmediately is the exception and calls the button directly.
 */
#include "engine/ui/UiAutomation.h"

#include "engine/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace tankyard::engine {
namespace {

std::string Quoted(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

}  // namespace

UiAutomation::UiAutomation(UiSystem& ui, StepFrame stepFrame)
    : ui_(ui), stepFrame_(std::move(stepFrame)) {}

// The world is captured by reference, so it has to outlive this object.
UiAutomation::UiAutomation(HeadlessWorld& world, UiSystem& ui)
    : UiAutomation(ui, [&world] { world.Step(); }) {}

GameObject& UiAutomation::Find(std::string_view path) const {
    GameObject* object = ui_.GetWorld().GetScenes().FindAtPath(path);
    if (object == nullptr) {
        throw UiAutomationError("no object at " + Quoted(path));
    }
    return *object;
}

std::string UiAutomation::ReadText(std::string_view path) const {
    const GameObject& object = Find(path);
    const Text* text = object.GetComponent<Text>();
    if (text == nullptr) {
        text = object.GetComponentInChildren<Text>();
    }
    if (text == nullptr) {
        throw UiAutomationError("no text at or below " + Quoted(path));
    }
    return text->PlainText();
}

UiAutomation::ObjectState UiAutomation::ReadState(std::string_view path) const {
    const GameObject& object = Find(path);
    ObjectState state{.active = object.ActiveInHierarchy(), .interactable = std::nullopt};
    if (const auto* selectable = object.GetComponent<Selectable>()) {
        // This is the flag alone: a selectable that is disabled or on an inactive object can still
        // read as interactable.
        state.interactable = selectable->Interactable();
    }
    return state;
}

void UiAutomation::Click(std::string_view path) {
    PressAndRelease(CenterOf(path));
}

bool UiAutomation::ClickButton(std::string_view path) {
    Button& button = FindOperable<Button>(path, "button");
    // Declared before the subscription whose callback writes to it, so it is destroyed after that
    // subscription.
    bool clicked = false;
    // The handle lets go by itself, also when the click destroys the button.
    const Subscription observer = button.onClick.Subscribe([&clicked] { clicked = true; });
    PressAndRelease(CenterOf(path));
    return clicked;
}

void UiAutomation::ClickButtonImmediately(std::string_view path) {
    Button& button = FindOperable<Button>(path, "button");
    PointerEventData data;
    data.position = CenterOf(path);
    // Equal positions describe a press that did not move.
    data.pressPosition = data.position;
    button.OnPointerClick(data);
}

bool UiAutomation::ClickToggle(std::string_view path) {
    const Toggle& toggle = FindOperable<Toggle>(path, "toggle");
    const bool before = toggle.IsOn();
    // The click may destroy the toggle, so this reference is tested before IsOn is read again; a
    // destroyed toggle gives false.
    const ObjectRef<const Toggle> stillThere(toggle);
    PressAndRelease(CenterOf(path));
    return stillThere && toggle.IsOn() != before;
}

void UiAutomation::Drag(glm::vec2 from, glm::vec2 to, int moves) {
    World& world = ui_.GetWorld();
    world.QueuePointerEvent({PointerEventType::Down, from});
    // With 4 moves from x 0 to x 100 the pointer visits 25, 50, 75 and 100, so the last move
    // already lies on the release point. With 0 moves the loop is skipped and only the press and
    // the release are queued.
    for (int move = 1; move <= moves; ++move) {
        const float progress = static_cast<float>(move) / static_cast<float>(moves);
        world.QueuePointerEvent({PointerEventType::Move, from + (to - from) * progress});
    }
    world.QueuePointerEvent({PointerEventType::Up, to});
    stepFrame_();
}

void UiAutomation::DragBy(std::string_view path, glm::vec2 offset, int moves) {
    const glm::vec2 from = CenterOf(path);
    Drag(from, from + offset, moves);
}

void UiAutomation::Scroll(glm::vec2 at, glm::vec2 wheelDelta) {
    ui_.GetWorld().QueuePointerEvent({PointerEventType::Wheel, at, 0, wheelDelta});
    stepFrame_();
}

glm::vec2 UiAutomation::CenterOf(std::string_view path) const {
    const RectTransform* widget = FindActive(path).GetComponent<RectTransform>();
    if (widget == nullptr) {
        throw UiAutomationError("the object at " + Quoted(path) + " is not a widget");
    }
    // ScreenRect holds what the last layout computed, so the layout is brought up to date before
    // it is read.
    ui_.EnsureLayout();
    return widget->ScreenRect().Center();
}

GameObject& UiAutomation::FindActive(std::string_view path) const {
    GameObject& object = Find(path);
    if (!object.ActiveInHierarchy()) {
        throw UiAutomationError("the object at " + Quoted(path) + " is inactive");
    }
    return object;
}

template <typename T>
T& UiAutomation::FindOperable(std::string_view path, std::string_view what) const {
    T* widget = FindActive(path).GetComponent<T>();
    if (widget == nullptr) {
        throw UiAutomationError("the object at " + Quoted(path) + " has no " + std::string(what));
    }
    // CanBeOperated also fails for a disabled component, which then gets the same message.
    if (!widget->CanBeOperated()) {
        throw UiAutomationError("the " + std::string(what) + " at " + Quoted(path) +
                                " is not interactable");
    }
    return *widget;
}

void UiAutomation::PressAndRelease(glm::vec2 point) {
    World& world = ui_.GetWorld();
    world.QueuePointerEvent({PointerEventType::Down, point});
    world.QueuePointerEvent({PointerEventType::Up, point});
    stepFrame_();
}

}  // namespace tankyard::engine
