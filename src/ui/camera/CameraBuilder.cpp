#include "ui/camera/CameraBuilder.h"

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/camera/CameraPaths.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

// A flick's last step is capped at 10 degrees a frame and loses 30 a second, so the view turns
// on for a third of a second at most, by some 100 degrees after the fastest flick.
constexpr float AFTER_EFFECT_DAMPENING = 30.0f;
constexpr float AFTER_EFFECT_MAX_LENGTH = 10.0f;

Placement PlacementOf(const engine::RectTransform& rect) {
    return {.anchorMin = rect.AnchorMin(),
            .anchorMax = rect.AnchorMax(),
            .pivot = rect.Pivot(),
            .position = rect.AnchoredPosition(),
            .size = rect.SizeDelta()};
}

}  // namespace

RotatePanel& BuildRotatePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = Widget(canvas, PathName(CameraPaths::ROTATE_PANEL), Stretch());
    panel.SetAsFirstSibling();
    // Clear, but a raycast target, so that a drag on the yard lands on the panel.
    panel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& rotate = panel.AddComponent<RotatePanel>();
    rotate.SetAfterEffectDampening(AFTER_EFFECT_DAMPENING);
    rotate.SetAfterEffectMaxLength(AFTER_EFFECT_MAX_LENGTH);
    return rotate;
}

UIViewChangeButton& BuildViewChangeButton(engine::GameObject& hub, NewCameraController& camera) {
    engine::GameObject& object =
            Panel(hub, PathName(CameraPaths::VIEW_BUTTON),
                  Pin(Anchor::TOP_RIGHT, {-10, -124}, {120, 40}), UIPalette::BUTTON);
    object.AddComponent<engine::Button>();
    const TextStyle style{.fontSize = 20};
    auto& view = object.AddComponent<UIViewChangeButton>();
    view.SetViewZoomEnabledImage(
            &Label(object, PathName(CameraPaths::VIEW_ZOOM_ENABLED), Stretch(), "Zoom on", style)
                     .GetGameObject());
    view.SetViewZoomDisabledImage(
            &Label(object, PathName(CameraPaths::VIEW_ZOOM_DISABLED), Stretch(), "Zoom off", style)
                     .GetGameObject());
    view.SetCameraController(&camera);
    return view;
}

ScreenUtils& BuildScreenUtils(engine::Scene& scene) {
    return scene.CreateRoot(std::string(CameraPaths::SCREEN_UTILS)).AddComponent<ScreenUtils>();
}

RepositionForOrientation& PlaceInLandscape(engine::GameObject& widget,
                                           const Placement& landscapeRect) {
    const auto* rect = widget.GetComponent<engine::RectTransform>();
    const Placement portraitRect = rect != nullptr ? PlacementOf(*rect) : Placement{};
    return widget.AddComponent<RepositionForOrientation>(landscapeRect, portraitRect);
}

}  // namespace tankyard
