#pragma once

#include "engine/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"

#include <ostream>
#include <string>
#include <vector>

namespace tankyard::engine {

// Lets test failures show rectangles as numbers.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << "}";
}

}  // namespace tankyard::engine

namespace tankyard::engine::test {

// A headless world with a full-screen "Canvas" root (540 x 960) and the widget system installed.
class UiTestScene {
public:
    UiTestScene()
        : scene_(world_.LoadStartupScene("UI", [](Scene&) {})),
          ui_(world_.GetWorld()),
          automation_(world_, ui_),
          canvas_(scene_.CreateRoot("Canvas")) {
        auto& widget = canvas_.AddComponent<RectTransform>();
        widget.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        widget.SetSizeDelta({0.0f, 0.0f});
    }

    HeadlessWorld& World() { return world_; }
    Scene& GetScene() { return scene_; }
    UiSystem& Ui() { return ui_; }
    UiAutomation& Automation() { return automation_; }
    GameObject& Canvas() { return canvas_; }

    // A widget of the given size whose top left corner sits at (x, y) from the top left corner
    // of its parent, in screen pixels.
    static GameObject& Widget(GameObject& parent, std::string name, Rect placement) {
        GameObject& object = parent.CreateChild(std::move(name));
        auto& widget = object.AddComponent<RectTransform>();
        widget.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        widget.SetPivot({0.0f, 1.0f});
        widget.SetAnchoredPosition({placement.x, -placement.y});
        widget.SetSizeDelta({placement.width, placement.height});
        return object;
    }

    // A widget with an Image and a Button whose clicks are written to clicks().
    GameObject& ClickableButton(GameObject& parent, const std::string& name, Rect placement) {
        GameObject& object = Widget(parent, name, placement);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        clickHandlers_.push_back(
                button.onClick.Subscribe([this, name] { clicks_.push_back(name); }));
        return object;
    }

    void PointerAt(PointerEventType type, glm::vec2 position) {
        world_.GetWorld().QueuePointerEvent({type, position});
    }

    // A press and release at the point, then one frame.
    void TapAt(glm::vec2 point) {
        PointerAt(PointerEventType::Down, point);
        PointerAt(PointerEventType::Up, point);
        world_.Step();
    }

    [[nodiscard]] static const Rect& RectOf(const GameObject& object) {
        return object.GetComponent<RectTransform>()->ScreenRect();
    }

    std::vector<std::string>& Clicks() { return clicks_; }

private:
    HeadlessWorld world_;
    Scene& scene_;
    UiSystem ui_;
    UiAutomation automation_;
    GameObject& canvas_;
    std::vector<std::string> clicks_;
    std::vector<Subscription> clickHandlers_;
};

}  // namespace tankyard::engine::test
