// The tankyard executable with a one-button scene instead of the game's, for the end-to-end
// test of the desktop shell: window, real mouse input, drawing, saving and restarting.
#include "ClickCounter.h"

#include "app/GameApplication.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace tankyard;

void BuildScene(engine::Scene& scene, engine::PreferenceStore& preferences) {
    auto& canvas = scene.CreateRoot("Canvas");
    auto& screen = canvas.AddComponent<engine::RectTransform>();
    screen.SetAnchors({0, 0}, {1, 1});
    screen.SetSizeDelta({0, 0});

    auto& panel = canvas.CreateChild("Panel");
    panel.AddComponent<engine::RectTransform>().SetSizeDelta({440, 300});
    panel.AddComponent<engine::Image>().SetCornerRadius(18);

    auto& clicker = canvas.CreateChild("Clicker");
    clicker.AddComponent<engine::RectTransform>().SetSizeDelta({300, 110});
    clicker.AddComponent<engine::Image>().SetCornerRadius(24);
    auto& button = clicker.AddComponent<engine::Button>();

    auto& caption = clicker.CreateChild("Caption");
    auto& captionRect = caption.AddComponent<engine::RectTransform>();
    captionRect.SetAnchors({0, 0}, {1, 1});
    captionRect.SetSizeDelta({0, 0});
    auto& label = caption.AddComponent<engine::Text>();
    label.SetFontSize(34);
    label.SetAlignment(engine::Alignment::MiddleCenter);

    canvas.AddComponent<ClickCounter>(preferences, button, label);
}

}  // namespace

int main(int argc, char** argv) {
    GameDefinition definition;
    definition.startScenes = [](GameContext& context) {
        context.world.GetScenes().Register("E2E", [&context](engine::Scene& scene) {
            BuildScene(scene, context.preferences);
        });
        context.world.GetScenes().LoadStartupScene("E2E");
    };
    return GameApplication::Main(argc, argv, definition);
}
