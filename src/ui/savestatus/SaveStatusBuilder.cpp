#include "ui/savestatus/SaveStatusBuilder.h"

#include "engine/ui/Image.h"
#include "ui/common/Placement.h"
#include "ui/common/Widgets.h"
#include "ui/savestatus/SaveStatusPaths.h"

namespace tankyard {

namespace {

// A warning red, bright enough to be read against the yard and the windows alike.
constexpr engine::Color BANNER_COLOR{0.72f, 0.16f, 0.12f, 0.95f};

// Across the hub's top bar, over its second line (the production and the crystals' caption),
// which the player misses least while the cash above stays in sight.
constexpr Placement BANNER_PLACEMENT{.anchorMin = Anchor::TOP_LEFT,
                                     .anchorMax = Anchor::TOP_RIGHT,
                                     .pivot = Anchor::TOP,
                                     .position = {0, -72},
                                     .size = {-20, 38}};

}  // namespace

UISaveStatus& BuildSaveStatus(engine::GameObject& canvas) {
    engine::GameObject& root = Widget(canvas, PathName(SaveStatusPaths::ROOT), Stretch());
    engine::GameObject& banner =
            Panel(root, PathName(SaveStatusPaths::BANNER), BANNER_PLACEMENT, BANNER_COLOR);
    banner.GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Text& message =
            Label(banner, PathName(SaveStatusPaths::MESSAGE_TEXT), Stretch(), "", {.fontSize = 18});
    message.SetWordWrap(true);
    banner.SetActive(false);
    return root.AddComponent<UISaveStatus>(banner, message);
}

}  // namespace tankyard
