/*
 * Builds a separate canvas that holds two loading overlays and a message popup, all of them hidden
 * at first. Build creates the root, BuildLoading makes a general overlay and one for downloading a
 * vehicle from the same design, and BuildPopup makes a message card with an OK button. Each is a
 * full-screen backdrop with a card on it. The helpers only place and colour widgets;
 * UILoadingPanel and UIPopup receive references to the parts they work with.
 */
#include "ui/loading/LoadingBuilder.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/common/Placement.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

using engine::GameObject;
using glm::vec2;

// Dark enough that the game beneath reads as paused, light enough that it is still there.
const engine::Color BACKDROP = {0.02f, 0.03f, 0.02f, 0.72f};
const engine::Color CARD = {0.12f, 0.14f, 0.12f, 1.0f};
const engine::Color ACCENT = {0.98f, 0.74f, 0.28f, 1.0f};
constexpr float CARD_CORNER_RADIUS = 18.0f;

// A strip across the top of the parent, `fromTop` pixels down.
constexpr Placement TopStrip(float fromTop, float height) {
    // The anchors span the parent's width, so a width of 0 means exactly as wide as the parent.
    // Upwards is positive, hence the minus: TopStrip(26, 40) covers 26 to 66 pixels below the top
    // edge.
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, -fromTop},
            .size = {0, height}};
}

// A strip across the bottom of the parent, `fromBottom` pixels up.
constexpr Placement BottomStrip(float fromBottom, float height) {
    // The pivot is the strip's lower edge, so the offset is the clear space beneath it:
    // BottomStrip(24, 32) covers 24 to 56 pixels above the bottom edge.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0.5f, 0},
            .position = {0, fromBottom},
            .size = {0, height}};
}

// The common base of backdrops, cards, bars and the OK button. It returns the image, from which
// callers reach the new object with GetGameObject.
engine::Image& Picture(GameObject& parent, std::string name, const Placement& placement,
                       const engine::Color& color, float cornerRadius) {
    auto& image = Widget(parent, std::move(name), placement).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    return image;
}

// Sets the font size alone and leaves the rest of the style to Label's defaults; BuildOverlay
// recolours the percentage afterwards.
engine::Text& CentredLabel(GameObject& parent, std::string name, const Placement& placement,
                           std::string text, float fontSize) {
    return Label(parent, std::move(name), placement, std::move(text), {.fontSize = fontSize});
}

// A full-screen dim layer; as a raycast target it takes every click meant for what lies below.
GameObject& Backdrop(GameObject& parent, std::string name) {
    return Picture(parent, std::move(name), Stretch(), BACKDROP, 0.0f).GetGameObject();
}

GameObject& Card(GameObject& parent, vec2 size) {
    return Picture(parent, "Card", {.size = size}, CARD, CARD_CORNER_RADIUS).GetGameObject();
}

// The track is the bar's own image; the fill is its child, which the bar stretches to its value.
engine::ProgressBar& Bar(GameObject& parent, const Placement& placement) {
    GameObject& track =
            Picture(parent, "Bar", placement, engine::Color::White(), 0.0f).GetGameObject();
    GameObject& fill =
            Picture(track, "Fill", Stretch(), engine::Color::White(), 0.0f).GetGameObject();
    auto& bar = track.AddComponent<engine::ProgressBar>();
    bar.SetFillRect(fill.GetComponent<engine::RectTransform>());
    return bar;
}

// The parts of an overlay that the loading panel needs later; the card and its title are not
// handed on.
struct Overlay {
    GameObject& root;
    engine::ProgressBar& bar;
    engine::Text& percent;
};

Overlay BuildOverlay(GameObject& parent, std::string name, std::string title) {
    GameObject& root = Backdrop(parent, std::move(name));
    GameObject& card = Card(root, {400, 200});
    CentredLabel(card, "Title", TopStrip(26, 40), std::move(title), 30);
    engine::ProgressBar& bar = Bar(card, {.position = {0, -6}, .size = {340, 28}});
    engine::Text& percent = CentredLabel(card, "Percent", BottomStrip(24, 32), "0%", 24);
    percent.SetColor(ACCENT);
    // Only the overlay's own root is switched off. Its parent stays active, and with it the
    // component that BuildLoading adds there.
    root.SetActive(false);
    return {root, bar, percent};
}

UILoadingPanel& BuildLoading(GameObject& canvas) {
    GameObject& loading = Widget(canvas, "Loading", Stretch());
    const Overlay general = BuildOverlay(loading, "General", "Loading");
    const Overlay content = BuildOverlay(loading, "Content", "Downloading vehicle");
    // Added last, because the component takes references to the parts of both overlays when it is
    // constructed.
    return loading.AddComponent<UILoadingPanel>(UILoadingPanel::Widgets{
            .generalLoadingRoot = general.root,
            .loadingBar = general.bar,
            .loadingPercentText = general.percent,
            .contentLoadingRoot = content.root,
            .contentLoadingBar = content.bar,
            .contentLoadingPercentText = content.percent,
    });
}

// The message fills the card above the button, wrapped between words, since its length is the
// caller's.
UIPopup& BuildPopup(GameObject& canvas) {
    GameObject& popup = Widget(canvas, "Popup", Stretch());
    GameObject& window = Backdrop(popup, "Window");
    GameObject& card = Card(window, {440, 260});
    // The size is relative to the card: 440 by 260 less 56 and 128 leaves 384 by 132, moved up by
    // 40 to clear the button, which covers 28 to 88 pixels above the card's bottom edge.
    engine::Text& message = CentredLabel(
            card, "Message",
            {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 40}, .size = {-56, -128}},
            "", 24);
    message.SetWordWrap(true);
    GameObject& ok = Picture(card, "OkButton",
                             {.anchorMin = {0.5f, 0},
                              .anchorMax = {0.5f, 0},
                              .pivot = {0.5f, 0},
                              .position = {0, 28},
                              .size = {180, 60}},
                             engine::Color::White(), 12.0f)
                             .GetGameObject();
    CentredLabel(ok, "Text", Stretch(), "OK", 28);
    auto& button = ok.AddComponent<engine::Button>();
    window.SetActive(false);
    // The component goes on the popup object and not on the window, so hiding the window does not
    // deactivate it.
    return popup.AddComponent<UIPopup>(
            UIPopup::Widgets{.root = window, .messageText = message, .closeButton = button});
}

}  // namespace

LoadingBuilder::Built LoadingBuilder::Build(engine::Scene& scene) {
    GameObject& canvas = scene.CreateRoot(std::string(CANVAS));
    auto& rect = canvas.AddComponent<engine::RectTransform>();
    // Stretched over the full area, since the placements of everything below are measured against
    // this rectangle.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    // Built before the popup, so that the popup, as the later child, is drawn over a loading
    // overlay when both show.
    UILoadingPanel& loading = BuildLoading(canvas);
    UIPopup& popup = BuildPopup(canvas);
    return {loading, popup};
}

}  // namespace tankyard
