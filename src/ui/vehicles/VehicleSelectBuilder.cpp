/*
 * Builds the object tree of the vehicle selection and wires its components, keeping no state of
 * its own. Build makes the root canvas, then the closed window with a column per side, then passes
 * in the shops and adds the hub's button. The columns start without entries: each gets
 * EntryTemplate, a recipe around BuildEntry, which stacks three faces and registers them with the
 * entry's UICombinedVehicleButton. The object names together form the paths in VehicleSelectPaths
 * and VehicleEntryPaths, so a renamed or reparented object breaks lookups by path.
 */
#include "ui/vehicles/VehicleSelectBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "design/GameDesign.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/camera/CameraBuilder.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/UIWindowButton.h"
#include "ui/common/Widgets.h"
#include "ui/loading/LoadingBuilder.h"
#include "ui/vehicles/UICombinedVehicleButton.h"
#include "ui/vehicles/UIVehicleCategory.h"

namespace tankyard {

namespace {

using engine::Alignment;
using engine::GameObject;

// Strictly below: equal orders stop the build too.
static_assert(VehicleSelectBuilder::SORTING_ORDER < LoadingBuilder::SORTING_ORDER,
              "the loading overlay must cover the window while a vehicle loads");

constexpr float WINDOW_MARGIN = 16;
// Room for two entries a side on a portrait screen; a landscape one gives the window its whole
// height, where the lists scroll when they must.
constexpr float PORTRAIT_PANEL_HEIGHT = 480;
// The two bars come off the panel's height before the columns: in portrait 480 - 72 - 84 leaves
// 324, and the column title takes 40 more, leaving 284 for the list. Two entries need 2 * 112 + 10
// = 234 and fit; three need 356 and scroll.
constexpr float TITLE_HEIGHT = 72;
constexpr float CLOSE_BAR_HEIGHT = 84;
constexpr float MARGIN = 12;
constexpr float COLUMN_TITLE_HEIGHT = 40;
// Must stay below ENTRY_HEIGHT: centred in 112, the icon keeps 16 above and below. Across, it ends
// at 12 + 80 = 92, 8 short of TEXT_LEFT.
constexpr float ICON_SIZE = 80;
// Where an entry's texts start, right of the icon.
constexpr float TEXT_LEFT = 100;
constexpr engine::Color ENTRY_COLOR{0.18f, 0.20f, 0.17f, 0.95f};
constexpr engine::Color COMING_SOON_COLOR{0.14f, 0.15f, 0.14f, 0.8f};
// The icon's place, faintly marked until the icon has loaded.
constexpr engine::Color ICON_PLACEHOLDER{1.0f, 1.0f, 1.0f, 0.08f};

// A text right of the icon, as wide as the entry leaves, `y` below the entry's top.
Placement BesideIcon(float y, float height) {
    // The anchors span the entry's width, so the negative width is what is cut from it: starting
    // at 100 and 112 narrower than the entry, the text ends MARGIN before the right edge. Down is
    // negative, so a y of -10 lies 10 below the top.
    return {.anchorMin = Anchor::TOP_LEFT,
            .anchorMax = Anchor::TOP_RIGHT,
            .pivot = {0, 1},
            .position = {TEXT_LEFT, y},
            .size = {-TEXT_LEFT - MARGIN, height}};
}

// Shared by the three faces; the name "Icon" is part of paths such as OPEN_ICON and
// AVAILABLE_ICON.
engine::Image& BuildIcon(GameObject& face) {
    auto& icon = *Panel(face, "Icon", Pin(Anchor::LEFT, {MARGIN, 0}, {ICON_SIZE, ICON_SIZE}),
                        ICON_PLACEHOLDER)
                          .GetComponent<engine::Image>();
    // The icon lies in front of the face, so it must let taps through; on the open face the button
    // is behind it.
    icon.SetRaycastTarget(false);
    return icon;
}

engine::Text& BuildName(GameObject& face) {
    return Label(face, "Name", BesideIcon(-10, 32), "",
                 {.fontSize = 24, .alignment = Alignment::MiddleLeft});
}

// The three lines of text share the height without overlap: the name covers 10 to 42 below the
// top, the progress 44 to 70 and the selected label 74 to 100, out of 112.
void BuildOpenFace(GameObject& entry, UICombinedVehicleButton& combined) {
    GameObject& face = Panel(entry, PathName(VehicleEntryPaths::OPEN), Stretch(), ENTRY_COLOR);
    auto& open = face.AddComponent<UIOpenVehicleButton>();
    // The button sits on the face itself, which stretches over the entry, so the whole entry is
    // the tap area.
    open.SetButton(&face.AddComponent<engine::Button>());
    open.SetVehicleIcon(&BuildIcon(face));
    open.SetVehicleName(&BuildName(face));
    open.SetBuildProgress(&Label(face, PathName(VehicleEntryPaths::OPEN_PROGRESS),
                                 BesideIcon(-44, 26), "",
                                 {.fontSize = 20, .alignment = Alignment::MiddleLeft}));
    // Handed over as an object rather than a text, since its wording is fixed and it is only shown
    // or hidden.
    open.SetSelectedLabel(
            &Label(face, PathName(VehicleEntryPaths::OPEN_SELECTED), BesideIcon(-74, 26),
                   "In the yard",
                   {.fontSize = 18, .alignment = Alignment::MiddleLeft, .color = UIPalette::INCOME})
                     .GetGameObject());
    combined.SetOpen(&open);
}

// Unlike the open face, this one gets no button of its own: buying takes a tap on the smaller
// button inside it. That button covers 52 to 100 below the top, clear of the name, which ends at
// 42.
void BuildAvailableFace(GameObject& entry, UICombinedVehicleButton& combined) {
    GameObject& face = Panel(entry, PathName(VehicleEntryPaths::AVAILABLE), Stretch(), ENTRY_COLOR);
    auto& available = face.AddComponent<UIAvailableVehicleButton>();
    available.SetVehicleIcon(&BuildIcon(face));
    available.SetVehicleName(&BuildName(face));
    const CaptionedButton buy = LabelledButton(face, PathName(VehicleEntryPaths::BUY_BUTTON),
                                               {.anchorMin = Anchor::BOTTOM_LEFT,
                                                .anchorMax = Anchor::BOTTOM_RIGHT,
                                                .pivot = {0, 0},
                                                .position = {TEXT_LEFT, MARGIN},
                                                .size = {-TEXT_LEFT - MARGIN, 48}},
                                               "", 24);
    available.SetButton(&buy.button);
    available.SetVehiclePrice(&buy.caption);
    combined.SetAvailable(&available);
}

// Gets neither a button nor a name to fill in, just the icon and a fixed text. The text is centred
// in height: 40 above, 32 tall, 40 below.
void BuildComingSoonFace(GameObject& entry, UICombinedVehicleButton& combined) {
    GameObject& face =
            Panel(entry, PathName(VehicleEntryPaths::COMING_SOON), Stretch(), COMING_SOON_COLOR);
    auto& comingSoon = face.AddComponent<UIComingSoonVehicleButton>();
    comingSoon.SetVehicleIcon(&BuildIcon(face));
    Label(face, PathName(VehicleEntryPaths::COMING_SOON_NAME), BesideIcon(-40, 32), "Coming soon",
          {.fontSize = 22, .alignment = Alignment::MiddleLeft});
    combined.SetComingSoon(&comingSoon);
}

// Every face starts active, so that each is awake and bound when the entry shows the one that
// fits its vehicle.
std::unique_ptr<GameObject> BuildEntry() {
    auto entry = std::make_unique<GameObject>("Entry");
    entry->AddComponent<engine::RectTransform>().SetSizeDelta(
            {0, VehicleSelectBuilder::ENTRY_HEIGHT});
    // Added before the faces because each face builder registers its face with it.
    auto& combined = entry->AddComponent<UICombinedVehicleButton>();
    BuildOpenFace(*entry, combined);
    BuildAvailableFace(*entry, combined);
    BuildComingSoonFace(*entry, combined);
    return entry;
}

// A side's column: `left` places it in the left half of the panel, else in the right one.
UIVehicleCategory& BuildCategory(GameObject& panel, std::string_view path, std::string title,
                                 VehicleCategory category, bool left) {
    // Taken off half the panel's width: 12 at the outer edge and 6 at the middle, so the two
    // columns stand 12 apart. Centred, the 18 would split 9 and 9; the shift of MARGIN / 4 = 3
    // towards the middle makes it 12 and 6.
    const float inset = MARGIN + MARGIN / 2;
    // The height works the same way: the bars take 72 + 84 = 156, which centred would leave 78 at
    // each end, and the shift up by (84 - 72) / 2 = 6 turns that into 72 above and 84 below.
    GameObject& column = Widget(
            panel, PathName(path),
            {.anchorMin = {left ? 0.0f : 0.5f, 0},
             .anchorMax = {left ? 0.5f : 1.0f, 1},
             .position = {left ? MARGIN / 4 : -MARGIN / 4, (CLOSE_BAR_HEIGHT - TITLE_HEIGHT) / 2},
             .size = {-inset, -(TITLE_HEIGHT + CLOSE_BAR_HEIGHT)}});
    Label(column, "Title", TopBar(COLUMN_TITLE_HEIGHT, 0), std::move(title),
          {.fontSize = 26, .color = UIPalette::ACCENT});
    // "List" is a step in AXIS_ENTRIES and ALLIES_ENTRIES. The list is anchored to the column's
    // bottom and 40 shorter than it, which leaves the top free for the column title.
    const ScrollList list = VerticalScrollList(column, "List",
                                               {.anchorMin = {0, 0},
                                                .anchorMax = {1, 1},
                                                .pivot = {0.5f, 0},
                                                .size = {0, -COLUMN_TITLE_HEIGHT}},
                                               VehicleSelectBuilder::ENTRY_SPACING);
    auto& categoryList = column.AddComponent<UIVehicleCategory>(category);
    categoryList.SetVehicleButtonTemplate(VehicleSelectBuilder::EntryTemplate());
    categoryList.SetButtonsRoot(&list.content);
    return categoryList;
}

// The scene owns the root. PANEL is a single name without a parent, so it serves as the object's
// name unchanged.
GameObject& BuildRoot(engine::Scene& scene) {
    GameObject& root = scene.CreateRoot(std::string(VehicleSelectPaths::PANEL));
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    root.AddComponent<engine::Canvas>().SetSortingOrder(VehicleSelectBuilder::SORTING_ORDER);
    return root;
}

UIVehicleSelect& BuildWindow(GameObject& root, GameObject& vehicleParent) {
    GameObject& window =
            Panel(root, PathName(VehicleSelectPaths::WINDOW), Stretch(), UIPalette::DIM);
    // Square corners let the dimming reach into the corners of the screen.
    window.GetComponent<engine::Image>()->SetCornerRadius(0);
    // The literal "Panel" is a step in the paths of the title, both columns and the close button,
    // so it must change together with them.
    GameObject& panel = Panel(window, "Panel",
                              {.anchorMin = Anchor::LEFT,
                               .anchorMax = Anchor::RIGHT,
                               .size = {-2 * WINDOW_MARGIN, PORTRAIT_PANEL_HEIGHT}},
                              UIPalette::PANEL);
    PlaceInLandscape(panel, {.anchorMin = {0, 0},
                             .anchorMax = {1, 1},
                             .size = {-2 * WINDOW_MARGIN, -2 * WINDOW_MARGIN}});
    Label(panel, PathName(VehicleSelectPaths::TITLE), TopBar(48, 14), "Tanks", {.fontSize = 32});

    // The component sits on the window object, the same one that the open and close buttons act
    // on.
    auto& select = window.AddComponent<UIVehicleSelect>(vehicleParent);
    select.SetVehicleContents(VehicleSelectBuilder::VehicleContents());
    select.AddVehicleCategory(
            BuildCategory(panel, VehicleSelectPaths::AXIS, "Axis", VehicleCategory::AXIS, true));
    select.AddVehicleCategory(BuildCategory(panel, VehicleSelectPaths::ALLIES, "Allies",
                                            VehicleCategory::ALLIES, false));
    // The button reaches 16 + 52 = 68 up from the panel's bottom, inside the 84 kept free below
    // the columns.
    GameObject& close = LabelledButton(panel, PathName(VehicleSelectPaths::CLOSE_BUTTON),
                                       Pin(Anchor::BOTTOM, {0, 16}, {200, 52}), "Close", 24)
                                .button.GetGameObject();
    close.AddComponent<UIWindowButton>(window, UIWindowButton::Action::Close);
    select.SetCloseButton(&close);
    // Only the window is switched off; the root canvas stays active. The window must remain the
    // root's first child, as that is the one the start-up sequence opens.
    window.SetActive(false);
    return select;
}

}  // namespace

engine::ObjectTemplate VehicleSelectBuilder::EntryTemplate() {
    // Passes the function, not a finished entry. BuildEntry keeps nothing between calls, so
    // entries made from it share no objects.
    return engine::ObjectTemplate(BuildEntry);
}

std::vector<VehicleContentHolder> VehicleSelectBuilder::VehicleContents() {
    std::vector<VehicleContentHolder> contents;
    for (const VehicleGameDesign* vehicle : GameDesign::VEHICLES()) {
        // The key is the vehicle's name, not its type name: "T-34" here, while the entry object is
        // called "T34". Renaming a vehicle in the design data therefore also changes which content
        // package is asked for.
        contents.push_back({vehicle->VehicleType(), std::string(vehicle->Name())});
    }
    return contents;
}

VehicleSelectBuilder::Built VehicleSelectBuilder::Build(engine::Scene& scene, GameObject& hub,
                                                        GameObject& vehicleParent,
                                                        UIBuildShop& buildShop,
                                                        UIUpgradeShop& upgradeShop) {
    UIVehicleSelect& select = BuildWindow(BuildRoot(scene), vehicleParent);
    select.SetBuildShop(&buildShop);
    select.SetUpgradeShop(&upgradeShop);
    // OPEN_BUTTON holds only if `hub` is the object at "Canvas/Hub"; just the button's own name is
    // set here.
    GameObject& open = LabelledButton(hub, PathName(VehicleSelectPaths::OPEN_BUTTON),
                                      Pin(Anchor::TOP_RIGHT, {-10, -220}, {120, 40}), "Tanks", 18)
                               .button.GetGameObject();
    // This button stands outside the window, so it can still be tapped while the window is
    // inactive.
    open.AddComponent<UIWindowButton>(select.GetGameObject(), UIWindowButton::Action::Open);
    return {select, open};
}

}  // namespace tankyard
