/*
 * Assembles the time warp screens: a window with a free, a video and three crystal offers, a
 * second window for receiving a warp, and the hub button that opens the first. Each builder
 * creates the objects of its part and passes lengths, texts and buttons to the component there
 * through setters. All the offers are handed the same receive window, and UITimeWarp gets the main
 * window, the free and video offers and the hub's giveaway sign.
 */
#include "ui/timewarp/TimeWarpBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/cashshop/CrystalsShortNotice.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"
#include "ui/common/Widgets.h"
#include "ui/timewarp/TimeWarpPaths.h"
#include "ui/timewarp/UIBuyTimeWarpButton.h"
#include "ui/timewarp/UITimeWarp.h"
#include "ui/timewarp/UITimeWarpFreeWindow.h"
#include "ui/timewarp/UITimeWarpPaidWindow.h"
#include "ui/timewarp/UITimeWarpReceiveWindow.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// The warps on offer, all in this one place. The free warp comes only every two days, so it is
// the largest of the two everyday offers: an hour of production. A video can be watched at any
// time in between and pays half of that. The crystal offers start where the free warp ends and
// grow cheaper per hour with their length, from 20 crystals an hour down to 12.5, so that saving
// up for the longer warp pays. A new game holds 10 crystals, which buy none of them yet.
constexpr int FREE_WARP_SECONDS = 3600;
// BuildVideoOffer's caption states this as 30 minutes and BuildFreeOffer's states the free warp as
// 1 hour; both captions are fixed text, so a new length needs a new caption.
constexpr int VIDEO_WARP_SECONDS = 1800;
struct CrystalWarp {
    int seconds;
    // In crystals for the whole warp: 14400 seconds are 4 hours, so 60 crystals come to 15 an
    // hour.
    int cost;
};
constexpr std::array<CrystalWarp, 3> CRYSTAL_WARPS = {{
        {3600, 20},
        {14400, 60},
        {43200, 150},
}};
// Each row takes its numbers and its path by the same index, so a fourth warp without a fourth
// path must not compile.
static_assert(CRYSTAL_WARPS.size() == TimeWarpPaths::BUY_OFFERS.size());

// An offer is opaque, a shade lighter than the window's panel.
constexpr engine::Color OFFER_COLOR{0.20f, 0.23f, 0.18f, 1.0f};

// A button whose label is the price on its left, with "crystals" on its right.
CaptionedButton PriceButton(GameObject& parent, std::string name, const Placement& placement) {
    const CaptionedButton button = LabelledButton(parent, std::move(name), placement, "", 24);
    // The price ends at 45% of the width and the unit starts at 50%: on a button 170 wide that is
    // 76.5 and 85, so a right-aligned number stays next to its unit whatever its length.
    button.caption.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {0.45f, 1});
    button.caption.SetAlignment(Alignment::MiddleRight);
    Label(button.button.GetGameObject(), "Unit",
          {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}}, "crystals",
          {.fontSize = 16, .alignment = Alignment::MiddleLeft});
    return button;
}

GameObject& BuildCrystalsShortNotice(GameObject& window) {
    return CrystalsShortNotice(window,
                               {.notice = TimeWarpPaths::CRYSTALS_SHORT,
                                .okButton = TimeWarpPaths::CRYSTALS_SHORT_OK_BUTTON,
                                .storeButton = TimeWarpPaths::CRYSTALS_SHORT_STORE_BUTTON},
                               "Not enough crystals for this time warp.");
}

// The free and the video offer share one place in the window; the window shows one of them.
GameObject& OfferPanel(GameObject& panel, std::string_view path, std::string caption) {
    // Ends 210 below the panel's top (60 + 150), which leaves 12 before the crystal offers at 222.
    GameObject& offer =
            Panel(panel, PathName(path), Pin(Anchor::TOP, {0, -60}, {480, 150}), OFFER_COLOR);
    Label(offer, "Caption", Pin(Anchor::TOP, {0, -10}, {460, 30}), std::move(caption),
          {.fontSize = 20, .color = UIPalette::ACCENT});
    return offer;
}

engine::Text& EarningsLabel(GameObject& offer) {
    return Label(offer, "EarningsText", Pin(Anchor::TOP, {0, -42}, {460, 44}), "",
                 {.fontSize = 36, .color = UIPalette::INCOME});
}

UITimeWarpFreeWindow& BuildFreeOffer(GameObject& panel, UITimeWarpReceiveWindow& receive) {
    GameObject& offer =
            OfferPanel(panel, TimeWarpPaths::FREE_OFFER, "Free every 2 days: 1 hour of production");
    auto& free = offer.AddComponent<UITimeWarpFreeWindow>();
    free.SetWarpSeconds(FREE_WARP_SECONDS);
    free.SetEarningsText(&EarningsLabel(offer));
    free.SetActivateButton(&LabelledButton(offer, PathName(TimeWarpPaths::FREE_ACTIVATE_BUTTON),
                                           Pin(Anchor::BOTTOM, {0, 10}, {220, 48}), "Take it", 24)
                                    .button);
    free.SetReceiveTimeWarpWindow(&receive);
    return free;
}

UITimeWarpPaidWindow& BuildVideoOffer(GameObject& panel, UITimeWarpReceiveWindow& receive) {
    GameObject& offer =
            OfferPanel(panel, TimeWarpPaths::VIDEO_OFFER, "Video: 30 minutes of production");
    auto& video = offer.AddComponent<UITimeWarpPaidWindow>();
    video.SetWarpSeconds(VIDEO_WARP_SECONDS);
    video.SetEarningsText(&EarningsLabel(offer));
    GameObject& button = LabelledButton(offer, PathName(TimeWarpPaths::VIDEO_WATCH_BUTTON),
                                        Pin(Anchor::BOTTOM, {0, 10}, {220, 48}), "Watch video", 22)
                                 .button.GetGameObject();
    video.SetWatchAdButton(&button.AddComponent<UIWatchAdButton>());
    video.SetReceiveTimeWarpWindow(&receive);
    return video;
}

void BuildCrystalOffer(GameObject& offers, std::size_t index, UITimeWarpReceiveWindow& receive,
                       GameObject& crystalsShort) {
    // Rows are 68 high at a step of 76, so 8 stay free between them. The third starts at -152 and
    // ends 220 down, exactly the height of BuyOffers; a fourth would end at 296 and need a taller
    // list.
    GameObject& row = Panel(offers, PathName(TimeWarpPaths::BUY_OFFERS[index]),
                            Pin(Anchor::TOP, {0, -76.0f * static_cast<float>(index)}, {480, 68}),
                            OFFER_COLOR);
    auto& offer = row.AddComponent<UIBuyTimeWarpButton>();
    offer.SetWarpSeconds(CRYSTAL_WARPS[index].seconds);
    offer.SetCost(CRYSTAL_WARPS[index].cost);
    offer.SetDurationText(&Label(row, std::string(BuyTimeWarpPaths::DURATION_TEXT),
                                 Pin(Anchor::LEFT, {12, 8}, {110, 30}), "",
                                 {.fontSize = 24, .alignment = Alignment::MiddleLeft}));
    // The unit is fixed text, so the duration above it has to be a number of seconds.
    Label(row, "Unit", Pin(Anchor::LEFT, {12, -16}, {110, 20}), "seconds",
          {.fontSize = 14, .alignment = Alignment::MiddleLeft});
    offer.SetReceiveText(&Label(row, std::string(BuyTimeWarpPaths::RECEIVE_TEXT),
                                Pin(Anchor::CENTER, {-30, 0}, {140, 36}), "",
                                {.fontSize = 26, .color = UIPalette::INCOME}));
    const CaptionedButton buy = PriceButton(row, std::string(BuyTimeWarpPaths::BUY_BUTTON),
                                            Pin(Anchor::RIGHT, {-10, 0}, {170, 48}));
    offer.SetBuyButton(&buy.button);
    offer.SetCostText(&buy.caption);
    offer.SetReceiveTimeWarpWindow(&receive);
    // The component's shop window is here the notice about missing crystals, one object shared by
    // the three rows.
    offer.SetShopWindow(&crystalsShort);
}

void BuildWindow(GameObject& root, UITimeWarp& warp, UITimeWarpReceiveWindow& receive) {
    GameObject& window = Panel(root, PathName(TimeWarpPaths::WINDOW), Stretch(), UIPalette::DIM);
    warp.SetTimeWarpRoot(&window);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {500, 520}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -12}, {460, 40}), "Time warp", {.fontSize = 30});
    // UITimeWarp gets the free and the video offer, the two that share a place; the crystal offers
    // below are not handed to it.
    warp.SetFreeTimeWarpWindow(&BuildFreeOffer(panel, receive));
    warp.SetPaidTimeWarpWindow(&BuildVideoOffer(panel, receive));
    // The notice is the window's last child, so that it lies over the panel.
    GameObject& crystalsShort = BuildCrystalsShortNotice(window);
    // Added to the panel and not to the window, so the notice stays the window's last child
    // although the rows come later; they in turn need the notice to exist.
    GameObject& offers = Widget(panel, "BuyOffers", Pin(Anchor::TOP, {0, -222}, {480, 220}));
    for (std::size_t index = 0; index < CRYSTAL_WARPS.size(); ++index) {
        BuildCrystalOffer(offers, index, receive, crystalsShort);
    }
    LabelledButton(panel, PathName(TimeWarpPaths::CLOSE_BUTTON),
                   Pin(Anchor::BOTTOM, {0, 12}, {180, 48}), "Close", 24)
            .button.GetGameObject()
            .AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
    // Only the window is switched off; the root that carries UITimeWarp is left active.
    window.SetActive(false);
}

UITimeWarpReceiveWindow& BuildReceiveWindow(GameObject& canvas) {
    GameObject& root = Widget(canvas, PathName(TimeWarpPaths::RECEIVE), Stretch());
    auto& receive = root.AddComponent<UITimeWarpReceiveWindow>();
    // The component sits on the root and the visible part is a child, so hiding the window leaves
    // the component's own object active.
    GameObject& window =
            Panel(root, PathName(TimeWarpPaths::RECEIVE_WINDOW), Stretch(), UIPalette::DIM);
    receive.SetWindow(&window);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {440, 300}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -14}, {400, 40}), "Time warp", {.fontSize = 30});
    engine::Text& sentence = Label(panel, PathName(TimeWarpPaths::RECEIVE_TIME_WARP_TEXT),
                                   Pin(Anchor::TOP, {0, -60}, {400, 60}), "", {.fontSize = 22});
    // The sentence is filled in later and may not fit into 400 units on one line; the label's
    // height of 60 leaves room for a second line at size 22.
    sentence.SetWordWrap(true);
    receive.SetTimeWarpText(&sentence);
    receive.SetEarningsText(&Label(panel, PathName(TimeWarpPaths::RECEIVE_EARNINGS_TEXT),
                                   Pin(Anchor::TOP, {0, -126}, {400, 60}), "",
                                   {.fontSize = 44, .color = UIPalette::INCOME}));
    receive.SetCloseButton(&LabelledButton(panel, PathName(TimeWarpPaths::RECEIVE_CLOSE_BUTTON),
                                           Pin(Anchor::BOTTOM, {0, 20}, {200, 52}), "Collect", 24)
                                    .button);
    window.SetActive(false);
    return receive;
}

void BuildHubButton(GameObject& hub, UITimeWarp& warp) {
    const CaptionedButton open =
            LabelledButton(hub, PathName(TimeWarpPaths::OPEN_BUTTON),
                           Pin(Anchor::TOP_RIGHT, {-10, -172}, {120, 40}), "Warp", 18);
    // UITimeWarp listens to the button itself, with no UIWindowButton in between, so a click runs
    // its own opening method.
    warp.Listen(open.button.onClick, &UITimeWarp::OpenTimeWarpWindow);
    // A child of the button, pushed 8 units out past its top left corner, so it moves and hides
    // together with the button.
    GameObject& sign = Panel(open.button.GetGameObject(), PathName(TimeWarpPaths::GIVEAWAY_SIGN),
                             Pin(Anchor::TOP_LEFT, {-8, 8}, {22, 22}), UIPalette::ACCENT);
    Label(sign, "Text", Stretch(), "!", {.fontSize = 16});
    warp.SetFreeTimeWarpGiveawaySign(&sign);
}

}  // namespace

void BuildTimeWarp(GameObject& canvas, GameObject& hub) {
    // The root comes before the receive window among the canvas's children, so that the receive
    // window lies over the offers. The receive window is still built before BuildWindow, whose
    // offers need a pointer to it.
    GameObject& root = Widget(canvas, PathName(TimeWarpPaths::TIME_WARP), Stretch());
    auto& warp = root.AddComponent<UITimeWarp>();
    UITimeWarpReceiveWindow& receive = BuildReceiveWindow(canvas);
    BuildWindow(root, warp, receive);
    BuildHubButton(hub, warp);
}

}  // namespace tankyard
