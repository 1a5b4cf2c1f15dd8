/*
 * Checks which look the theme gives a widget, going by the widget's entry in the UI draw list.
 * BuildWidgets sets up one scene for all the tests; the fixture loads it and steps the world once,
 * and Item picks out the entry for a path. That entry goes to LookOfImage or LookOfText, and the
 * look that comes back is compared mostly with palette colours. The tables name widgets by their
 * scene path, so scene and tables must change together.
 */
#include "desktop/UiTheme.h"

#include "desktop/Palette.h"
#include "engine/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace tankyard {
namespace {

using engine::GameObject;
using Role = UiTheme::Role;

// Returns the object and not a component, so that callers can add the one that makes it a picture
// or a label.
GameObject& Widget(GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>().SetSizeDelta({200, 60});
    return object;
}

engine::Image& Picture(GameObject& parent, const std::string& name, float cornerRadius = 0.0F) {
    auto& image = Widget(parent, name).AddComponent<engine::Image>();
    image.SetCornerRadius(cornerRadius);
    return image;
}

engine::Text& Label(GameObject& parent, const std::string& name) {
    auto& text = Widget(parent, name).AddComponent<engine::Text>();
    text.SetText("label");
    return text;
}

// One widget of every kind the theme tells apart, in a scene the test draws.
void BuildWidgets(engine::Scene& scene) {
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    Picture(canvas, "Panel", 16);
    // A colour of its own and no rounding: the table expects it to stay red and not to become a
    // panel.
    Picture(canvas, "RedOverlay").SetColor({1, 0, 0, 0.5F});
    // White at half opacity: the table expects the theme's panel colour with its alpha halved.
    Picture(canvas, "FadedPanel", 8).SetColor({1, 1, 1, 0.5F});
    // Two bytes that are no picture will do, because these tests ask only for the look and the
    // theme is expected to go by the bytes being there.
    const auto icon = std::make_shared<const engine::ResourceBytes>(engine::ResourceBytes{1, 2});
    Picture(canvas, "Icon", 8).SetSprite("PARTS_ICONS/TIGER/03 - Engine", icon);
    auto& dimmed = Picture(canvas, "DimmedIcon", 8);
    dimmed.SetSprite("PARTS_ICONS/TIGER/03 - Engine", icon);
    dimmed.SetColor({0.5F, 0.5F, 0.5F, 0.8F});
    // Same path and rounding as Icon but no bytes, so the bytes alone decide between Sprite and
    // Plain.
    Picture(canvas, "LoadingIcon", 8).SetSprite("PARTS_ICONS/TIGER/03 - Engine", nullptr);

    auto& buy = Picture(canvas, "Buy", 4).GetGameObject();
    buy.AddComponent<engine::Button>();
    // The table expects the palette's button text colour in place of this green, which shows that
    // the theme overrules the scene on a button.
    Label(buy, "Caption").SetColor({0.2F, 0.9F, 0.2F, 1});

    auto& locked = Picture(canvas, "Locked").GetGameObject();
    locked.AddComponent<engine::Button>().SetInteractable(false);
    Label(locked, "Caption");

    auto& bar = Picture(canvas, "Bar").GetGameObject();
    auto& progress = bar.AddComponent<engine::ProgressBar>();
    // Fill is built like any other picture; this reference to its rect is what ties it to the bar.
    progress.SetFillRect(
            Picture(bar, "Fill").GetGameObject().GetComponent<engine::RectTransform>());

    auto& music = Picture(canvas, "Music").GetGameObject();
    music.AddComponent<engine::Toggle>().SetIsOn(true);
    Picture(canvas, "Sound").GetGameObject().AddComponent<engine::Toggle>().SetIsOn(false);

    Label(canvas, "Plain");
    Label(canvas, "Gold").SetColor({1, 0.8F, 0.1F, 1});
    auto& title = Label(canvas, "Title");
    // Only the size is set, so the bold weight expected for Title goes with size 30 and not with a
    // colour.
    title.SetFontSize(30);
}

class UiThemeTest : public testing::Test {
protected:
    UiThemeTest() {
        world.LoadStartupScene("Test", BuildWidgets);
        world.Step();
    }

    // Returns a copy of the first draw item that belongs to the object. If there is none, the
    // failure is recorded but does not stop the test, so an empty item goes back and the caller's
    // checks still run on it.
    engine::UiDrawItem Item(const std::string& path) {
        GameObject* object = world.Find(path);
        for (const auto& item : ui.BuildDrawList()) {
            if (item.object == object) {
                return item;
            }
        }
        ADD_FAILURE() << "nothing drawn for " << path;
        return {};
    }

    engine::HeadlessWorld world;
    engine::UiSystem ui{world.GetWorld()};
};

// The two colours are the same for a flat fill such as Panel and different for Buy and the bar's
// fill.
struct ImageCase {
    std::string path;
    Role role;
    glm::vec4 top;
    glm::vec4 bottom;
    bool shadow;

    friend void PrintTo(const ImageCase& row, std::ostream* out) { *out << row.path; }
};

class UiThemeImages : public UiThemeTest, public testing::WithParamInterface<ImageCase> {};

TEST_P(UiThemeImages, DressesEachKindOfWidget) {
    const auto& row = GetParam();
    // False means not pressed; the pressed look has a test of its own below.
    const auto look = UiTheme::LookOfImage(Item(row.path), false);
    EXPECT_EQ(look.role, row.role);
    EXPECT_EQ(look.top, row.top);
    EXPECT_EQ(look.bottom, row.bottom);
    EXPECT_EQ(look.shadow, row.shadow);
}

// The scene's alpha multiplies the palette's. With FadedPanel at 0.5, a panel alpha of 0.9 would
// come out as 0.45.
const glm::vec4 HALF_PANEL{Palette::PANEL.r, Palette::PANEL.g, Palette::PANEL.b,
                           Palette::PANEL.a * 0.5F};

// The bar's fill is expected to be lighter at the top by 0.12 in red, green and blue, with alpha
// left alone. Locked has one flat colour and no shadow, where Buy has two colours and a shadow.
// Music and Sound differ in the toggle's state, which picks the track colour.
INSTANTIATE_TEST_SUITE_P(
        Widgets, UiThemeImages,
        testing::Values(
                ImageCase{"Canvas/Panel", Role::Panel, Palette::PANEL, Palette::PANEL, true},
                ImageCase{
                        "Canvas/RedOverlay", Role::Plain, {1, 0, 0, 0.5F}, {1, 0, 0, 0.5F}, false},
                ImageCase{"Canvas/FadedPanel", Role::Panel, HALF_PANEL, HALF_PANEL, true},
                // Rounded like a panel, but a picture: no frame and no shadow. Where the
                // picture cannot be shown, the plain fill stands in.
                ImageCase{"Canvas/Icon", Role::Sprite, Palette::PANEL, Palette::PANEL, false},
                ImageCase{"Canvas/LoadingIcon", Role::Plain, Palette::PANEL, Palette::PANEL, false},
                ImageCase{"Canvas/Buy", Role::Button, Palette::BUTTON_TOP, Palette::BUTTON, true},
                // The engine tints a disabled button's graphic; the theme gives it its own grey
                // instead.
                ImageCase{"Canvas/Locked", Role::Button, Palette::BUTTON_DISABLED,
                          Palette::BUTTON_DISABLED, false},
                ImageCase{"Canvas/Bar", Role::ProgressTrack, Palette::PROGRESS_TRACK,
                          Palette::PROGRESS_TRACK, false},
                ImageCase{"Canvas/Bar/Fill", Role::ProgressFill,
                          Palette::PROGRESS_FILL + glm::vec4(0.12F, 0.12F, 0.12F, 0),
                          Palette::PROGRESS_FILL, false},
                ImageCase{"Canvas/Music", Role::ToggleTrack, Palette::TOGGLE_ON, Palette::TOGGLE_ON,
                          false},
                ImageCase{"Canvas/Sound", Role::ToggleTrack, Palette::TOGGLE_OFF,
                          Palette::TOGGLE_OFF, false}),
        [](const auto& info) {
            // A test name may not hold a slash, so the last part of the path is used:
            // Canvas/Bar/Fill gives Fill, which then becomes BarFill. Two rows ending in the same
            // word would clash.
            std::string name = info.param.path.substr(info.param.path.rfind('/') + 1);
            return name == "Fill" ? "BarFill" : name;
        });

TEST_F(UiThemeTest, SpritesAreTintedByTheScenesOwnColourNotTheThemes) {
    // Icon sets no colour, so its tint is white, which leaves the picture's own colours as they
    // are.
    EXPECT_EQ(UiTheme::LookOfImage(Item("Canvas/Icon"), false).tint, glm::vec4(1.0F));
    EXPECT_EQ(UiTheme::LookOfImage(Item("Canvas/DimmedIcon"), false).tint,
              glm::vec4(0.5F, 0.5F, 0.5F, 0.8F));
}

TEST_F(UiThemeTest, PressedButtonSinksWithoutShadow) {
    const auto look = UiTheme::LookOfImage(Item("Canvas/Buy"), true);
    EXPECT_GT(look.sink, 0.0F);
    EXPECT_FALSE(look.shadow);
    // The top colour is not checked, so the theme may shade it without breaking this test.
    EXPECT_EQ(look.bottom, Palette::BUTTON_PRESSED);
}

// In the table runColors is true for text outside buttons and false for captions, whether the
// button is enabled or not.
struct TextCase {
    std::string path;
    glm::vec4 color;
    UiFonts::Weight weight;
    bool runColors;

    friend void PrintTo(const TextCase& row, std::ostream* out) { *out << row.path; }
};

class UiThemeTexts : public UiThemeTest, public testing::WithParamInterface<TextCase> {};

TEST_P(UiThemeTexts, ColoursTextByPlace) {
    const auto look = UiTheme::LookOfText(Item(GetParam().path));
    EXPECT_EQ(look.color, GetParam().color);
    EXPECT_EQ(look.weight, GetParam().weight);
    EXPECT_EQ(look.runColors, GetParam().runColors);
}

// Gold lies outside a button and keeps the scene's colour, while both captions take theirs from
// the palette. Title shows that a larger size changes the weight and not the colour.
INSTANTIATE_TEST_SUITE_P(
        Widgets, UiThemeTexts,
        testing::Values(TextCase{"Canvas/Plain", Palette::TEXT, UiFonts::Weight::Regular, true},
                        TextCase{"Canvas/Gold", {1, 0.8F, 0.1F, 1}, UiFonts::Weight::Regular, true},
                        TextCase{"Canvas/Title", Palette::TEXT, UiFonts::Weight::Bold, true},
                        TextCase{"Canvas/Buy/Caption", Palette::BUTTON_TEXT, UiFonts::Weight::Bold,
                                 false},
                        TextCase{"Canvas/Locked/Caption", Palette::BUTTON_TEXT_DISABLED,
                                 UiFonts::Weight::Bold, false}),
        [](const auto& info) {
            // Drops the seven characters of "Canvas/" and then the remaining slashes:
            // Canvas/Buy/Caption becomes BuyCaption. The last part alone would not do, as two rows
            // end in Caption.
            std::string name = info.param.path.substr(7);
            std::erase(name, '/');
            return name;
        });

}  // namespace
}  // namespace tankyard
