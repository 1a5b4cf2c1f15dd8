/*
 * Builds the screens' widget subtrees in layers: Widget makes a child with a placed RectTransform,
 * Label and Panel add a text or an image to such a child, and the composite builders for buttons,
 * bars, notices and lists combine those. Names and captions are taken by value and moved down the
 * layers. The results are references to parts of the new subtree, so they are of use only while
 * its objects exist.
 */
#include "ui/common/Widgets.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"

namespace tankyard {

namespace {

constexpr float CORNER_RADIUS = 12.0f;

}  // namespace

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back. A path
// that ends in a slash gives an empty name.
std::string PathName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

engine::GameObject& BuildCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateRoot(std::string(CANVAS_ROOT));
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners span the whole parent, so a size delta of zero adds nothing and
    // the canvas fills it exactly.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

engine::GameObject& Widget(engine::GameObject& parent, std::string name,
                           const Placement& placement) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetAnchoredPosition(placement.position);
    // The size adds to the anchors' span: between anchors 0 and 1 in a parent 800 wide, a width of
    // -32 gives 768. With equal anchors the span is 0 and the size is the width itself.
    rect.SetSizeDelta(placement.size);
    return object;
}

engine::Text& Label(engine::GameObject& parent, std::string name, const Placement& placement,
                    std::string text, const TextStyle& style) {
    auto& label = Widget(parent, std::move(name), placement).AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(style.fontSize);
    label.SetAlignment(style.alignment);
    label.SetColor(style.color);
    label.SetRaycastTarget(false);
    return label;
}

engine::GameObject& Panel(engine::GameObject& parent, std::string name, const Placement& placement,
                          const engine::Color& color) {
    engine::GameObject& object = Widget(parent, std::move(name), placement);
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(CORNER_RADIUS);
    return object;
}

CaptionedButton LabelledButton(engine::GameObject& parent, std::string name,
                               const Placement& placement, std::string caption, float fontSize) {
    engine::GameObject& object = Panel(parent, std::move(name), placement, UIPalette::BUTTON);
    engine::Text& text =
            Label(object, "Text", Stretch(), std::move(caption),
                  {.fontSize = fontSize, .alignment = engine::Alignment::MiddleCenter});
    // The button shares the panel's object and the caption is its child, so deactivating the
    // button's object hides both.
    return {object.AddComponent<engine::Button>(), text};
}

engine::ProgressBar& ProgressBarWidget(engine::GameObject& parent, std::string name,
                                       const Placement& placement) {
    engine::GameObject& track = Panel(parent, std::move(name), placement, UIPalette::PANEL);
    engine::GameObject& fill = Panel(track, "Fill", Stretch(), UIPalette::INCOME);
    auto& bar = track.AddComponent<engine::ProgressBar>();
    bar.SetFillRect(fill.GetComponent<engine::RectTransform>());
    return bar;
}

NoticeWithAction Notice(engine::GameObject& window, std::string name, std::string message,
                        NoticeButtons buttons) {
    engine::GameObject& notice = Panel(window, std::move(name), Stretch(), UIPalette::DIM);
    engine::GameObject& panel =
            Panel(notice, "Panel", Pin(Anchor::CENTER, {0, 0}, {380, 200}), UIPalette::PANEL);
    Label(panel, "Message", Pin(Anchor::TOP, {0, -24}, {340, 90}), std::move(message),
          {.fontSize = 24})
            .SetWordWrap(true);
    // Both buttons have their pivot at the bottom centre, so at x -90 and 90 with a width of 160
    // they cover -170 to -10 and 10 to 170. That leaves 20 pixels between them and 20 to each side
    // of the 380 wide panel.
    LabelledButton(panel, std::move(buttons.okName), Pin(Anchor::BOTTOM, {-90, 20}, {160, 48}),
                   "OK", 24)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(notice, UIWindowButton::Action::Close);
    engine::Button& action = LabelledButton(panel, std::move(buttons.actionName),
                                            Pin(Anchor::BOTTOM, {90, 20}, {160, 48}),
                                            std::move(buttons.actionCaption), 22)
                                     .button;
    notice.SetActive(false);
    return {notice, action};
}

ScrollList VerticalScrollList(engine::GameObject& parent, std::string name,
                              const Placement& placement, float spacing) {
    engine::GameObject& viewport = Widget(parent, std::move(name), placement);
    // A transparent backdrop, so a drag between the rows still reaches the list.
    viewport.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    // Anchored along the viewport's top edge with its pivot there, the content keeps its top in
    // place and grows downwards. Its own size starts at 0; the layout group below sets the height
    // from the rows.
    engine::GameObject& content = Widget(
            viewport, "Content",
            {.anchorMin = Anchor::TOP_LEFT, .anchorMax = Anchor::TOP_RIGHT, .pivot = Anchor::TOP});
    auto& rows = content.AddComponent<engine::VerticalLayoutGroup>();
    rows.SetSpacing(spacing);
    rows.SetControlChildWidth(true);
    rows.SetFitHeightToContent(true);
    scroll.SetContent(content.GetComponent<engine::RectTransform>());
    return {scroll, content};
}

}  // namespace tankyard
