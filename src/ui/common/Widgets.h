#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/common/Placement.h"

namespace tankyard {

// A scrolling list: the viewport at `placement` and, inside it, the content that the rows are
// added to, stacked from the top with `spacing` pixels between them and as tall as they are.
struct ScrollList {
    engine::ScrollView& scroll;
    engine::GameObject& content;
};

// The name an object gets from the path its screen publishes for it: the path's last segment,
// "CloseButton" of "Canvas/Settings/Panel/CloseButton".
std::string PathName(std::string_view path);

// The name of the scene root BuildCanvas makes, under which every screen is built.
inline constexpr std::string_view CANVAS_ROOT = "Canvas";

// How a label's text looks.
struct TextStyle {
    float fontSize = 24;
    engine::Alignment alignment = engine::Alignment::MiddleCenter;
    // White leaves the choice to the desktop's theme.
    engine::Color color = engine::Color::White();
};

// A button with its caption, a child named "Text" that fills it.
struct CaptionedButton {
    engine::Button& button;
    engine::Text& caption;
};

// The scene root named CANVAS_ROOT, filling the screen, that the screens' builders hang their
// subtrees on.
engine::GameObject& BuildCanvas(engine::Scene& scene);

// An empty widget: a child of `parent` with a RectTransform at `placement`.
engine::GameObject& Widget(engine::GameObject& parent, std::string name,
                           const Placement& placement);

// A text that clicks pass through, so a label never hides the button beneath it.
engine::Text& Label(engine::GameObject& parent, std::string name, const Placement& placement,
                    std::string text, const TextStyle& style);

// A plain rounded rectangle in `color`.
engine::GameObject& Panel(engine::GameObject& parent, std::string name, const Placement& placement,
                          const engine::Color& color);

// A button with a centred caption of this size.
CaptionedButton LabelledButton(engine::GameObject& parent, std::string name,
                               const Placement& placement, std::string caption, float fontSize);

// A bar that fills from the left with its value: the track is the bar's own image, the fill its
// child, which the bar stretches.
engine::ProgressBar& ProgressBarWidget(engine::GameObject& parent, std::string name,
                                       const Placement& placement);

// A notice and the button beside its OK, to which the screen adds what the button does.
struct NoticeWithAction {
    engine::GameObject& notice;
    engine::Button& action;
};

// The button names and the action's caption of a notice.
struct NoticeButtons {
    std::string okName;
    std::string actionName;
    std::string actionCaption;
};

// A notice over the whole of `window`, closed: a message, an OK button that closes it and an
// action button, such as the notice a purchase opens when the crystals fall short, whose action
// button opens the crystal store.
NoticeWithAction Notice(engine::GameObject& window, std::string name, std::string message,
                        NoticeButtons buttons);

// A list that scrolls vertically, its rows each as wide as the list.
ScrollList VerticalScrollList(engine::GameObject& parent, std::string name,
                              const Placement& placement, float spacing);

}  // namespace tankyard
