#include "ui/ads/AdsBuilder.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsPaths.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"
#include "ui/loading/LoadingBuilder.h"

namespace tankyard {

namespace {

using engine::GameObject;

// Above the screens of the game scene's canvas (order 0), below the loading canvas.
constexpr int SORTING_ORDER = 50;
static_assert(SORTING_ORDER < LoadingBuilder::SORTING_ORDER,
              "the no-ads popup of the loading canvas must stay above the input blocker");

// A video covers the game entirely.
constexpr engine::Color VIDEO_BACKGROUND{0.03f, 0.04f, 0.03f, 1.0f};
// Lighter than a window's dim: the blocker is up for a moment before the video covers the game.
constexpr engine::Color BLOCKER{0.0f, 0.0f, 0.0f, 0.45f};

GameObject& BuildRoot(engine::Scene& scene) {
    GameObject& root = scene.CreateRoot(std::string(AdsPaths::ADS));
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    root.AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    return root;
}

// A plain (square-cornered) image takes every click that lands on it.
GameObject& FullScreenLayer(GameObject& parent, std::string name, const engine::Color& color) {
    GameObject& layer = Panel(parent, std::move(name), Stretch(), color);
    layer.GetComponent<engine::Image>()->SetCornerRadius(0.0f);
    return layer;
}

GameObject& BuildInputBlocker(GameObject& root) {
    GameObject& blocker = FullScreenLayer(root, "InputBlocker", BLOCKER);
    Label(blocker, "Text", Pin(Anchor::CENTER, {0, 0}, {400, 40}), "Loading video...",
          {.fontSize = 24});
    blocker.SetActive(false);
    return blocker;
}

// A dark full-screen card: the title, the seconds left in large accent figures, a hint at what
// closing early costs, and the close button.
StandInRewardedVideoService::Widgets BuildVideo(GameObject& standIn) {
    GameObject& video = FullScreenLayer(standIn, "Video", VIDEO_BACKGROUND);
    GameObject& card =
            Panel(video, "Card", Pin(Anchor::CENTER, {0, 0}, {420, 460}), UIPalette::PANEL);
    Label(card, "Title", TopBar(52, 28), "Video", {.fontSize = 36});
    engine::Text& countdown = Label(card, "Countdown", Pin(Anchor::CENTER, {0, 40}, {240, 160}), "",
                                    {.fontSize = 120, .color = UIPalette::ACCENT});
    Label(card, "Hint", Pin(Anchor::CENTER, {0, -80}, {360, 60}),
          "Watch to the end to earn your reward", {.fontSize = 20})
            .SetWordWrap(true);
    const CaptionedButton close = LabelledButton(
            card, "CloseButton", Pin(Anchor::BOTTOM, {0, 28}, {220, 64}), "Close", 28);
    video.SetActive(false);
    return {.screen = video, .countdownText = countdown, .closeButton = close.button};
}

RewardedVideoService& BuildStandIn(GameObject& root,
                                   const StandInRewardedVideoService::Behaviour& behaviour) {
    GameObject& standIn = Widget(root, "StandIn", Stretch());
    return standIn.AddComponent<StandInRewardedVideoService>(BuildVideo(standIn), behaviour);
}

}  // namespace

AdsCallbacks& BuildAds(engine::Scene& scene, const AdsOptions& options) {
    GameObject& root = BuildRoot(scene);
    // Built first, so that the stand-in's video is drawn, and clicked, above it.
    GameObject& blocker = BuildInputBlocker(root);
    RewardedVideoService& service =
            options.service != nullptr ? *options.service : BuildStandIn(root, options.standIn);
    // The manager first, so that in every frame the broker hears of the notices the manager has
    // just handled and ends the flow in the same frame.
    auto& manager = root.AddComponent<AdsManager>(service, options.settings);
    auto& callbacks = root.AddComponent<AdsCallbacks>();
    manager.SetCallbacks(&callbacks);
    callbacks.SetInputBlocker(&blocker);
    return callbacks;
}

}  // namespace tankyard
