#include "ui/wheel/WheelBuilder.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/cashshop/CrystalsShortNotice.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"
#include "ui/common/Widgets.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"
#include "ui/wheel/UIRoulette.h"
#include "ui/wheel/WheelPaths.h"

namespace tankyard {

namespace {

using engine::GameObject;

struct Segment {
    PrizeType type;
    int amount;
    int weight;
    const char* caption;
};

// The wheel's segments clockwise from the top, with weights out of 100. The everyday prizes are
// a spin back and the short x2 boost; the rarer the prize, the more it is worth: the x6 boost
// and an hour's warp come once in twenty and fifty spins. A spin for crystals (SPIN_COST) wins
// back on average about its price in crystals and warps, so buying spins neither drains nor
// feeds the crystal balance much.
constexpr std::array<Segment, 8> SEGMENTS = {{
        {PrizeType::SPINS, 1, 20, "1 spin"},
        {PrizeType::BOOST_X2, 0, 25, "x2 30s"},
        {PrizeType::CRYSTALS, 5, 15, "5 crystals"},
        {PrizeType::BOOST_X4, 0, 15, "x4 30s"},
        {PrizeType::TIME_WARP, 900, 15, "15 min"},
        {PrizeType::BOOST_X6, 0, 5, "x6 30s"},
        {PrizeType::CRYSTALS, 20, 3, "20 crystals"},
        {PrizeType::TIME_WARP, 3600, 2, "1 hour"},
}};
constexpr int SPIN_COST = 10;
// About four seconds from the press to the prize: long enough to watch, short enough to repeat.
constexpr SpinTween::Timings TIMINGS = {
        .speedUpSeconds = 0.5f, .loopSeconds = 0.4f, .loops = 3, .slowDownSeconds = 2.0f};
constexpr float SEGMENT_RADIUS = 150;
constexpr float DISC_DIAMETER = 2 * SEGMENT_RADIUS + 60;
// Neighbouring segments alternate between two dark shades, under which the white captions read.
constexpr std::array<engine::Color, 2> SLICE_COLORS = {{
        {0.45f, 0.19f, 0.15f, 1.0f},
        {0.23f, 0.31f, 0.19f, 1.0f},
}};

// A circle of `color`, `diameter` across, which clicks pass through.
engine::Image& Disc(GameObject& parent, std::string name, const Placement& placement,
                    float diameter, const engine::Color& color) {
    auto& image = *Panel(parent, std::move(name), placement, color).GetComponent<engine::Image>();
    image.SetCornerRadius(diameter / 2);
    image.SetRaycastTarget(false);
    return image;
}

// The wheel's face under the captions: a rim and a slice of colour behind each segment, so that
// the prizes read as parts of one wheel and its turn is seen, not only the captions moving.
void BuildDiscFace(GameObject& disc) {
    constexpr float RIM = 8;
    Disc(disc, "Rim", Pin(Anchor::CENTER, {0, 0}, glm::vec2(DISC_DIAMETER + 2 * RIM)),
         DISC_DIAMETER + 2 * RIM, UIPalette::ACCENT);
    const float share = 1.0f / static_cast<float>(SEGMENTS.size());
    for (std::size_t i = 0; i < SEGMENTS.size(); ++i) {
        engine::Image& slice = Disc(disc, "Slice" + std::to_string(i + 1), Stretch(), DISC_DIAMETER,
                                    SLICE_COLORS[i % SLICE_COLORS.size()]);
        slice.SetFillMethod(engine::ImageFillMethod::Radial360);
        slice.SetFillAmount(share);
        // A fill grows clockwise from twelve o'clock; turned to start half a slice before its
        // segment (negative degrees turn clockwise), it lies centred under the segment's caption.
        const float degrees = -360.0f * (static_cast<float>(i) - 0.5f) * share;
        slice.GetGameObject().GetTransform().SetLocalRotation(
                glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}

// The segments' points sit on a circle around the disc's centre, the first straight up.
std::vector<Prize> BuildSegments(GameObject& disc) {
    std::vector<Prize> prizes;
    for (std::size_t i = 0; i < SEGMENTS.size(); ++i) {
        const float angle = std::numbers::pi_v<float> / 2 -
                            2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                                    static_cast<float>(SEGMENTS.size());
        const glm::vec2 at{SEGMENT_RADIUS * std::cos(angle), SEGMENT_RADIUS * std::sin(angle)};
        GameObject& point = disc.CreateChild("Segment" + std::to_string(i + 1));
        point.GetTransform().SetLocalPosition({at.x, at.y, 0});
        Label(disc, "Caption" + std::to_string(i + 1), Pin(Anchor::CENTER, at, {110, 28}),
              SEGMENTS[i].caption, {.fontSize = 16});
        prizes.push_back({.prizeType = SEGMENTS[i].type,
                          .prizeAmount = SEGMENTS[i].amount,
                          .weight = SEGMENTS[i].weight,
                          .target = &point});
    }
    return prizes;
}

GameObject& BuildCrystalsShortNotice(GameObject& window) {
    return CrystalsShortNotice(window,
                               {.notice = WheelPaths::CRYSTALS_SHORT,
                                .okButton = WheelPaths::CRYSTALS_SHORT_OK_BUTTON,
                                .storeButton = WheelPaths::CRYSTALS_SHORT_STORE_BUTTON},
                               "Not enough crystals for a spin.");
}

// An inactive marker that the wheel activates when it pays the prize.
GameObject& RewardAnimation(GameObject& panel, std::string_view path, const char* text) {
    GameObject& animation = Label(panel, PathName(path), Pin(Anchor::TOP, {0, -70}, {300, 36}),
                                  text, {.fontSize = 28, .color = UIPalette::ACCENT})
                                    .GetGameObject();
    animation.SetActive(false);
    return animation;
}

void BuildControls(GameObject& panel, UIRoulette& wheel) {
    const CaptionedButton spin =
            LabelledButton(panel, PathName(WheelPaths::FREE_SPIN_BUTTON),
                           Pin(Anchor::BOTTOM, {0, 90}, {220, 52}), "Spin", 26);
    wheel.SetSpinButton(&spin.button);
    GameObject& icon = Panel(spin.button.GetGameObject(), PathName(WheelPaths::FREE_ICON),
                             Pin(Anchor::TOP_LEFT, {-8, 8}, {52, 22}), UIPalette::ACCENT);
    Label(icon, "Text", Stretch(), "FREE", {.fontSize = 14});
    wheel.SetFreeIcon(&icon);
    GameObject& freeSpins = Widget(panel, PathName(WheelPaths::FREE_SPINS),
                                   Pin(Anchor::BOTTOM, {0, 146}, {220, 28}));
    Label(freeSpins, "Caption", Pin(Anchor::LEFT, {0, 0}, {150, 28}),
          "Free spins:", {.fontSize = 18, .alignment = engine::Alignment::MiddleRight});
    wheel.SetFreeSpinsText(&Label(freeSpins, PathName(WheelPaths::FREE_SPINS_TEXT),
                                  Pin(Anchor::RIGHT, {0, 0}, {60, 28}), "",
                                  {.fontSize = 18, .alignment = engine::Alignment::MiddleLeft}));
    wheel.SetFreeSpinsRoot(&freeSpins);
    const CaptionedButton buy = LabelledButton(panel, PathName(WheelPaths::BUY_SPIN_BUTTON),
                                               Pin(Anchor::BOTTOM, {-115, 90}, {210, 52}), "", 24);
    wheel.SetBuySpinButton(&buy.button);
    wheel.SetCostText(&buy.caption);
    Label(buy.button.GetGameObject(), "Unit", Pin(Anchor::BOTTOM, {0, -20}, {210, 20}),
          "crystals a spin", {.fontSize = 14, .color = UIPalette::CRYSTAL});
    GameObject& video = LabelledButton(panel, PathName(WheelPaths::WATCH_AD_BUTTON),
                                       Pin(Anchor::BOTTOM, {115, 90}, {210, 52}), "Watch video", 22)
                                .button.GetGameObject();
    wheel.SetWatchAdButton(&video.AddComponent<UIWatchAdButton>());
}

void BuildWindow(GameObject& root, UIRoulette& wheel) {
    GameObject& window = Panel(root, PathName(WheelPaths::WINDOW), Stretch(), UIPalette::DIM);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {500, 640}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -12}, {460, 40}), "Prize wheel", {.fontSize = 30});
    Label(panel, "Pointer", Pin(Anchor::TOP, {0, -56}, {40, 30}), "v",
          {.fontSize = 28, .color = UIPalette::ACCENT});
    GameObject& disc = Widget(panel, PathName(WheelPaths::DISC),
                              Pin(Anchor::CENTER, {0, 50}, {DISC_DIAMETER, DISC_DIAMETER}));
    BuildDiscFace(disc);
    wheel.SetArrow(&disc);
    wheel.SetPrizes(BuildSegments(disc));
    wheel.SetTimings(TIMINGS);
    wheel.SetSpinCost(SPIN_COST);
    BuildControls(panel, wheel);
    wheel.SetBoostAnimations(
            {&RewardAnimation(panel, WheelPaths::BOOST_ANIMATIONS[0], "x2 boost!"),
             &RewardAnimation(panel, WheelPaths::BOOST_ANIMATIONS[1], "x4 boost!"),
             &RewardAnimation(panel, WheelPaths::BOOST_ANIMATIONS[2], "x6 boost!")});
    wheel.SetCrystalsAnimation(
            &RewardAnimation(panel, WheelPaths::CRYSTALS_ANIMATION, "Crystals!"));
    LabelledButton(panel, PathName(WheelPaths::CLOSE_BUTTON),
                   Pin(Anchor::BOTTOM, {0, 14}, {180, 48}), "Close", 24)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
    // The notice is the window's last child, so that it lies over the panel.
    wheel.SetShopWindow(&BuildCrystalsShortNotice(window));
    window.SetActive(false);
}

}  // namespace

UIRoulette& BuildWheel(GameObject& canvas, GameObject& hub) {
    GameObject& root = Widget(canvas, PathName(WheelPaths::WHEEL), Stretch());
    auto& wheel = root.AddComponent<UIRoulette>();
    BuildWindow(root, wheel);
    // The receive window pays the warp prizes; it moves above the wheel's window, so that it
    // shows over it.
    if (GameObject* receive = canvas.Find(PathName(TimeWarpPaths::RECEIVE))) {
        receive->SetAsLastSibling();
        wheel.SetReceiveTimeWarpWindow(receive->GetComponent<UITimeWarpReceiveWindow>());
    }
    LabelledButton(hub, PathName(WheelPaths::OPEN_BUTTON),
                   Pin(Anchor::TOP_LEFT, {10, -268}, {120, 40}), "Wheel", 18)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(*root.Find(PathName(WheelPaths::WINDOW)),
                                          UIWindowButton::Action::Open);
    return wheel;
}

}  // namespace tankyard
