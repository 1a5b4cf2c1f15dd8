/*
 * Checks the string by which the painter can tell whether a new frame would look like the last
 * one. The fixture loads a small scene; the tests take a signature of its draw list, let a frame
 * pass with or without a change, and take another. An unchanged scene must give equal strings and
 * each listed change a different one, since a change the signature missed would leave a stale
 * picture on screen.
 */
#include "desktop/UiPainter.h"

#include "engine/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tankyard {
namespace {

using engine::GameObject;

// The starting values matter: the table below moves the price from $ 100 to $ 101 and the pie from
// 0.25 to 0.5. A row that set a value already in place would change nothing and fail.
void BuildScene(engine::Scene& scene)
{
    auto& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    auto& buy = canvas.CreateChild("Buy");
    buy.AddComponent<engine::RectTransform>().SetSizeDelta({200, 80});
    buy.AddComponent<engine::Image>();
    buy.AddComponent<engine::Button>();
    auto& price = buy.CreateChild("Price");
    price.AddComponent<engine::RectTransform>();
    price.AddComponent<engine::Text>().SetText("$ 100");
    auto& timer = canvas.CreateChild("Timer");
    timer.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, 200});
    auto& pie = timer.AddComponent<engine::Image>();
    pie.SetFillMethod(engine::ImageFillMethod::Radial360);
    pie.SetFillAmount(0.25F);
    auto& music = canvas.CreateChild("Music");
    music.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -200});
    music.AddComponent<engine::Image>();
    music.AddComponent<engine::Toggle>();
}

// A change to the hub that must be drawn, not answered with the previous picture.
struct ChangeCase {
    std::string name;
    std::function<void(engine::HeadlessWorld&)> change;
    // Where the pointer is held down while the changed frame is drawn.
    std::optional<glm::vec2> pressedAt = std::nullopt;

    friend void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.name; }
};

// The world is declared before ui because ui is built from it. The constructor steps once, so the
// first signature is taken after the scene has had a frame.
class UiPainterSignature : public testing::TestWithParam<ChangeCase> {
protected:
    UiPainterSignature()
    {
        world.LoadStartupScene("Test", BuildScene);
        world.Step();
    }

    // Builds the draw list anew on each call, so the result describes the scene as it stands at
    // that moment.
    std::string Signature(std::optional<glm::vec2> pressedAt = std::nullopt)
    {
        return UiPainter::Signature(ui.BuildDrawList(), pressedAt);
    }

    engine::HeadlessWorld world;
    engine::UiSystem ui{world.GetWorld()};
};

// A plain TEST_F on a parameterized fixture has no parameter, so GetParam must not be called here.
TEST_F(UiPainterSignature, UnchangedFramesMatch)
{
    const std::string first = Signature();
    world.Step();
    EXPECT_EQ(Signature(), first);
    // Holding the pointer down where nothing is drawn changes nothing either.
    EXPECT_EQ(Signature(glm::vec2(5, 5)), first);
}

TEST_P(UiPainterSignature, ChangesWithWhatIsDrawn)
{
    const std::string before = Signature();
    GetParam().change(world);
    // Gives the engine a frame to take up the change before the second signature.
    world.Step();
    // Only this second signature gets the pointer, so for ButtonPressed the held pointer is the
    // whole difference.
    EXPECT_NE(Signature(GetParam().pressedAt), before);
}

// The path must lead to an object that has a T, as both pointers are followed without a check.
template <typename T>
T& WidgetAt(engine::HeadlessWorld& world, const std::string& path)
{
    return *world.Find(path)->GetComponent<T>();
}

// TextColour shows the same characters as before and differs only in its markup, so colour has to
// enter the signature as well as the letters. ButtonPressed changes nothing in the world and
// relies on its point falling on Buy.
INSTANTIATE_TEST_SUITE_P(Changes, UiPainterSignature,
    testing::Values(
        ChangeCase{"Text", [](auto& w) { WidgetAt<engine::Text>(w, "Canvas/Buy/Price").SetText("$ 101"); }},
        ChangeCase{"TextColour",
            [](auto& w) { WidgetAt<engine::Text>(w, "Canvas/Buy/Price").SetText("<color=#ff0000ff>$ 100</color>"); }},
        ChangeCase{"ButtonDisabled", [](auto& w) { WidgetAt<engine::Button>(w, "Canvas/Buy").SetInteractable(false); }},
        ChangeCase{"ButtonPressed", [](auto&) {}, glm::vec2(270, 480)},
        ChangeCase{"RadialFill", [](auto& w) { WidgetAt<engine::Image>(w, "Canvas/Timer").SetFillAmount(0.5F); }},
        ChangeCase{"ToggleSwitched", [](auto& w) { WidgetAt<engine::Toggle>(w, "Canvas/Music").SetIsOn(true); }},
        ChangeCase{"Moved",
            [](auto& w) {
                WidgetAt<engine::RectTransform>(w, "Canvas/Buy").SetAnchoredPosition({10, 0});
            }},
        ChangeCase{"Hidden", [](auto& w) { w.Find("Canvas/Timer")->SetActive(false); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tankyard
