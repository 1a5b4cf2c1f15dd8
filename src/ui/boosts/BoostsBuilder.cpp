/*
 * Assembles the boost panel's object tree and hands its widgets to UIProductionBoost and
 * UIBoostButton through their setters. BuildBoosts makes the root with the panel component first,
 * because the window's builders and the hub button's builder all register widgets or handlers with
 * it. The window then gets its time left, the notice for short crystals, the grid of boost
 * buttons, the free boost row and the close button. Nothing is kept here between calls; the
 * components hold pointers into the tree. Object names have to agree with BoostsPaths and
 * BoostButtonPaths, by which other code finds them.
 */
#include "ui/boosts/BoostsBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ads/UIWatchAdButton.h"
#include "ui/boosts/BoostsPaths.h"
#include "ui/boosts/UIBoostButton.h"
#include "ui/boosts/UIBoostIconSelector.h"
#include "ui/boosts/UIProductionBoost.h"
#include "ui/cashshop/CrystalsShortNotice.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// A boost button is opaque, a shade lighter than the window's panel; the unusable look is grey.
constexpr engine::Color USABLE_COLOR{0.20f, 0.23f, 0.18f, 1.0f};
constexpr engine::Color UNUSABLE_COLOR{0.17f, 0.17f, 0.17f, 1.0f};
// Each multiplier's icon in a colour of its own, which the button's tint darkens when unusable.
struct IconLook {
    int multiplier;
    engine::Color color;
};
// A multiplier needs a row here to get an icon: BuildIcons makes one icon per row, and the names
// X2 to X8 that BoostButtonPaths lists come from these numbers.
constexpr IconLook ICON_LOOKS[] = {
        {2, {0.36f, 0.66f, 0.24f, 1.0f}},
        {4, {0.22f, 0.52f, 0.82f, 1.0f}},
        {6, {0.60f, 0.34f, 0.78f, 1.0f}},
        {8, {0.86f, 0.38f, 0.20f, 1.0f}},
};

// Follows the table of paths, so a fifth path adds a fifth button. CELL_CORNERS then needs a fifth
// corner too; the compiler accepts a missing one and fills it with zeros, and rejects only a
// surplus one.
constexpr int BUTTON_COUNT = static_cast<int>(BoostsPaths::BOOST_BUTTONS.size());
// Two cells across take 470 of the grid's 480 units and two down take 260 of its 270, which leaves
// a gap of 10 between them both ways.
constexpr glm::vec2 CELL_SIZE{235, 130};
// The buttons in two rows of two, in the inventory's order.
constexpr glm::vec2 CELL_CORNERS[BUTTON_COUNT] = {Anchor::TOP_LEFT, Anchor::TOP_RIGHT,
                                                  Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT};

// Appended piece by piece: GCC 12 at -O3 takes "x" + std::string&& for overlapping copies.
std::string Prefixed(char prefix, int multiplier) {
    std::string name(1, prefix);
    name += std::to_string(multiplier);
    return name;
}

// "x2", as the buttons show a multiplier.
std::string MultiplierName(int multiplier) {
    return Prefixed('x', multiplier);
}

// "X2", the name of the multiplier's icon below a button's icons.
std::string IconName(int multiplier) {
    return Prefixed('X', multiplier);
}

// A button whose label is the price on its left, with "crystals" on its right.
CaptionedButton PriceButton(GameObject& parent, std::string name, const Placement& placement) {
    const CaptionedButton button = LabelledButton(parent, std::move(name), placement, "", 24);
    auto* price = button.caption.GetComponent<engine::RectTransform>();
    // The price ends at 45% of the width and the unit starts at 50%. On a button 200 wide that is
    // 90 and 100, so a longer price grows to the left, away from the unit.
    price->SetAnchors({0, 0}, {0.45f, 1});
    button.caption.SetAlignment(Alignment::MiddleRight);
    Label(button.button.GetGameObject(), "Unit",
          {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}}, "crystals",
          {.fontSize = 16, .alignment = Alignment::MiddleLeft});
    return button;
}

GameObject& BuildCrystalsShortNotice(GameObject& window) {
    return CrystalsShortNotice(window,
                               {.notice = BoostsPaths::CRYSTALS_SHORT,
                                .okButton = BoostsPaths::CRYSTALS_SHORT_OK_BUTTON,
                                .storeButton = BoostsPaths::CRYSTALS_SHORT_STORE_BUTTON},
                               "Not enough crystals for this boost.");
}

// The icons are stretched over the same square and so lie on top of one another; the selector is
// given each with its multiplier, by which UIBoostButton later selects one.
void BuildIcons(GameObject& cell, UIBoostButton& button) {
    GameObject& icons = Widget(cell, std::string(BoostButtonPaths::ICONS),
                               Pin(Anchor::TOP_LEFT, {10, -10}, {56, 56}));
    auto& selector = icons.AddComponent<UIBoostIconSelector>();
    std::vector<UIBoostIconSelector::IconContainer> containers;
    for (const IconLook& look : ICON_LOOKS) {
        GameObject& icon = Panel(icons, IconName(look.multiplier), Stretch(), look.color);
        Label(icon, "Text", Stretch(), MultiplierName(look.multiplier), {.fontSize = 26});
        containers.push_back({look.multiplier, icon.GetComponent<engine::Image>()});
    }
    selector.SetIcons(std::move(containers));
    button.SetIconSelector(&selector);
}

void BuildBoostTexts(GameObject& cell, UIBoostButton& button) {
    // The badge spans 52 to 80 from the left and the icons 10 to 66, so it overlaps their right
    // edge. It is made after them in order to lie on top, and the texts start at 84 to clear it.
    GameObject& count = Panel(cell, std::string(BoostButtonPaths::COUNT),
                              Pin(Anchor::TOP_LEFT, {52, -2}, {28, 28}), UIPalette::ACCENT);
    button.SetCountRoot(&count);
    button.SetCountText(&Label(count, "CountText", Stretch(), "0", {.fontSize = 18}));
    const TextStyle left{.fontSize = 20, .alignment = Alignment::MiddleLeft};
    button.SetMultiplierText(&Label(
            cell, std::string(BoostButtonPaths::MULTIPLIER_TEXT),
            Pin(Anchor::TOP_LEFT, {84, -10}, {140, 30}), "",
            {.fontSize = 28, .alignment = Alignment::MiddleLeft, .color = UIPalette::ACCENT}));
    button.SetDurationText(&Label(cell, std::string(BoostButtonPaths::DURATION_TEXT),
                                  Pin(Anchor::TOP_LEFT, {84, -42}, {140, 24}), "", left));
    // Takes the multiplier text's place, as the bar below roughly takes the duration text's.
    // UIBoostButton hides those two while the boost runs, so the pairs don't show through each
    // other.
    button.SetTimeLeftText(&Label(
            cell, std::string(BoostButtonPaths::TIME_LEFT_TEXT),
            Pin(Anchor::TOP_LEFT, {84, -10}, {140, 30}), "",
            {.fontSize = 24, .alignment = Alignment::MiddleLeft, .color = UIPalette::INCOME}));
    button.SetTimeLeftProgress(&ProgressBarWidget(cell,
                                                  std::string(BoostButtonPaths::TIME_LEFT_BAR),
                                                  Pin(Anchor::TOP_LEFT, {84, -46}, {136, 14})));
}

// The use and the buy button share their place: at most one of them shows.
void BuildBoostActions(GameObject& cell, UIBoostButton& button) {
    const Placement place = Pin(Anchor::BOTTOM, {0, 10}, {200, 48});
    button.SetUseButton(
            &LabelledButton(cell, std::string(BoostButtonPaths::USE_BUTTON), place, "Use", 24)
                     .button);
    // The local goes away at the end of the function, but its members refer to widgets in the
    // tree, so the addresses handed on stay good.
    const CaptionedButton buy = PriceButton(cell, std::string(BoostButtonPaths::BUY_BUTTON), place);
    button.SetBuyButton(&buy.button);
    button.SetCostText(&buy.caption);
}

UIBoostButton& BuildBoostButton(GameObject& grid, int index, GameObject& crystalsShort) {
    GameObject& cell = Widget(grid, PathName(BoostsPaths::BOOST_BUTTONS[index]),
                              Pin(CELL_CORNERS[index], {0, 0}, CELL_SIZE));
    auto& button = cell.AddComponent<UIBoostButton>();
    // The looks are the cell's first children, so that the icons, texts and buttons made after
    // them lie on top. Both fill the cell, and SetUsable chooses which one shows.
    button.SetEnabledRoot(
            &Panel(cell, std::string(BoostButtonPaths::USABLE_LOOK), Stretch(), USABLE_COLOR));
    button.SetDisabledRoot(
            &Panel(cell, std::string(BoostButtonPaths::UNUSABLE_LOOK), Stretch(), UNUSABLE_COLOR));
    BuildIcons(cell, button);
    BuildBoostTexts(cell, button);
    BuildBoostActions(cell, button);
    button.SetShopWindow(&crystalsShort);
    return button;
}

void BuildBoostButtons(GameObject& panel, UIProductionBoost& boosts, GameObject& crystalsShort) {
    // This name is the "Boosts" step in the BOOST_BUTTONS paths; with another one those paths
    // would lead nowhere. The same holds for "FreeBoost" and "Panel" below.
    GameObject& grid = Widget(panel, "Boosts", Pin(Anchor::TOP, {0, -108}, {480, 270}));
    std::vector<UIBoostButton*> buttons;
    // The list keeps the order of the paths, which is the inventory's order.
    for (int index = 0; index < BUTTON_COUNT; ++index) {
        buttons.push_back(&BuildBoostButton(grid, index, crystalsShort));
    }
    boosts.SetBoostButtons(std::move(buttons));
}

// The giveaway button and the video button share their place: the panel shows one of them.
void BuildFreeBoost(GameObject& panel, UIProductionBoost& boosts) {
    // The grid above ends at 108 + 270 = 378, ten units before this row. The row ends at 388 + 64
    // = 452, and the close button's top lies at 520 - 12 - 48 = 460, so a taller row would run
    // into it.
    GameObject& free =
            Panel(panel, "FreeBoost", Pin(Anchor::TOP, {0, -388}, {480, 64}), USABLE_COLOR);
    GameObject& icon = Panel(free, PathName(BoostsPaths::ICON_SOURCE),
                             Pin(Anchor::LEFT, {8, 0}, {48, 48}), UIPalette::ACCENT);
    // Fixed text: a free boost of another multiplier would still be labelled x2 here.
    Label(icon, "Text", Stretch(), MultiplierName(2), {.fontSize = 24});
    boosts.SetBoostIconSource(icon.GetComponent<engine::Image>());
    Label(free, "Title", Pin(Anchor::TOP_LEFT, {66, -6}, {190, 26}), "Free boost",
          {.fontSize = 20, .alignment = Alignment::MiddleLeft, .color = UIPalette::ACCENT});
    boosts.SetFreeBoostDescription(&Label(free, PathName(BoostsPaths::FREE_BOOST_DESCRIPTION),
                                          Pin(Anchor::BOTTOM_LEFT, {66, 6}, {190, 26}), "",
                                          {.fontSize = 18, .alignment = Alignment::MiddleLeft}));
    const Placement place = Pin(Anchor::RIGHT, {-8, 0}, {200, 48});
    boosts.SetFreeBoostGiveawayButton(
            &LabelledButton(free, PathName(BoostsPaths::GIVEAWAY_BUTTON), place, "Take it", 24)
                     .button);
    GameObject& video =
            LabelledButton(free, PathName(BoostsPaths::WATCH_AD_BUTTON), place, "Watch video", 22)
                    .button.GetGameObject();
    boosts.SetWatchAdButton(&video.AddComponent<UIWatchAdButton>());
}

// Fits between the title, which ends 52 below the panel's top, and the grid at 108: the text
// covers 54 to 80 and the bar 84 to 98.
void BuildTimeLeft(GameObject& panel, UIProductionBoost& boosts) {
    boosts.SetTimeLeftText(&Label(panel, PathName(BoostsPaths::TIME_LEFT_TEXT),
                                  Pin(Anchor::TOP, {0, -54}, {460, 26}), "",
                                  {.fontSize = 22, .color = UIPalette::INCOME}));
    boosts.SetTimeLeftProgress(&ProgressBarWidget(panel, PathName(BoostsPaths::TIME_LEFT_BAR),
                                                  Pin(Anchor::TOP, {0, -84}, {400, 14})));
}

GameObject& BuildWindow(GameObject& root, UIProductionBoost& boosts) {
    // Covers the whole root and dims what lies behind the panel.
    GameObject& window = Panel(root, PathName(BoostsPaths::WINDOW), Stretch(), UIPalette::DIM);
    boosts.SetBoostRoot(&window);
    GameObject& panel =
            Panel(window, "Panel", Pin(Anchor::CENTER, {0, 0}, {500, 520}), UIPalette::PANEL);
    Label(panel, "Title", Pin(Anchor::TOP, {0, -12}, {460, 40}), "Boosts", {.fontSize = 30});
    BuildTimeLeft(panel, boosts);
    // The notice is the window's last child, so that it lies over the panel.
    GameObject& crystalsShort = BuildCrystalsShortNotice(window);
    // The notice has to exist by now, since the buttons share it and each takes a pointer to it as
    // its shop window.
    BuildBoostButtons(panel, boosts, crystalsShort);
    BuildFreeBoost(panel, boosts);
    const CaptionedButton close =
            LabelledButton(panel, PathName(BoostsPaths::CLOSE_BUTTON),
                           Pin(Anchor::BOTTOM, {0, 12}, {180, 48}), "Close", 24);
    // The handler belongs to the component on the root, which lies outside the window it closes
    // and so stays active.
    boosts.Listen(close.button.onClick, &UIProductionBoost::CloseBoostWindow);
    window.SetActive(false);
    return window;
}

engine::Button& BuildHubButton(GameObject& hub, UIProductionBoost& boosts) {
    const CaptionedButton open =
            LabelledButton(hub, PathName(BoostsPaths::OPEN_BUTTON),
                           Pin(Anchor::TOP_LEFT, {10, -172}, {120, 40}), "Boosts", 18);
    boosts.Listen(open.button.onClick, &UIProductionBoost::OpenBoostWindow);
    // A child of the button, as the GIVEAWAY_SIGN path requires; the offset of 8 pushes it out
    // past the button's top right corner.
    GameObject& sign = Panel(open.button.GetGameObject(), PathName(BoostsPaths::GIVEAWAY_SIGN),
                             Pin(Anchor::TOP_RIGHT, {8, 8}, {22, 22}), UIPalette::ACCENT);
    Label(sign, "Text", Stretch(), "!", {.fontSize = 16});
    boosts.SetFreeBoostGiveawaySign(&sign);
    return open.button;
}

}  // namespace

engine::Button& BuildBoosts(GameObject& canvas, GameObject& hub) {
    GameObject& root = Widget(canvas, PathName(BoostsPaths::PANEL), Stretch());
    auto& boosts = root.AddComponent<UIProductionBoost>();
    BuildWindow(root, boosts);
    return BuildHubButton(hub, boosts);
}

}  // namespace tankyard
