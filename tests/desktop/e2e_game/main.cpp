// The tankyard executable with a one-button scene instead of the game's, for the end-to-end
// test of the desktop shell: window, real mouse input, drawing, saving and restarting. Given
// "--sprite PATH" among the game's own arguments, it also shows that built-in resource at the
// top left of the screen, once as it is and once darkened.
#include "ClickCounter.h"
#include "SpriteLoader.h"

#include "app/GameApplication.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tankyard;

// The sprites' places, in screen pixels from the top left.
constexpr float SPRITE_SIZE = 128;
constexpr float SPRITE_MARGIN = 16;

engine::Image& SpriteImage(engine::GameObject& canvas, const std::string& name, float left) {
    auto& object = canvas.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({left, -SPRITE_MARGIN});
    rect.SetSizeDelta({SPRITE_SIZE, SPRITE_SIZE});
    return object.AddComponent<engine::Image>();
}

void AddSprites(engine::GameObject& canvas, const std::string& path) {
    auto& plain = SpriteImage(canvas, "Sprite", SPRITE_MARGIN);
    auto& darkened = SpriteImage(canvas, "DarkenedSprite", 2 * SPRITE_MARGIN + SPRITE_SIZE);
    darkened.SetColor({0.5F, 0.5F, 0.5F, 1.0F});
    canvas.AddComponent<SpriteLoader>(path, std::vector<engine::Image*>{&plain, &darkened});
}

void BuildScene(engine::Scene& scene, engine::PreferenceStore& preferences,
                const std::optional<std::string>& sprite) {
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
    if (sprite) {
        AddSprites(canvas, *sprite);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> sprite;
    std::vector<char*> gameArguments(argv, argv + argc);
    const auto option = std::find_if(
            gameArguments.begin(), gameArguments.end(),
            [](const char* argument) { return std::string_view(argument) == "--sprite"; });
    if (option != gameArguments.end() && option + 1 != gameArguments.end()) {
        sprite = *(option + 1);
        gameArguments.erase(option, option + 2);
    }
    GameDefinition definition;
    definition.startScenes = [sprite](GameContext& context) {
        context.world.GetScenes().Register("E2E", [&context, sprite](engine::Scene& scene) {
            BuildScene(scene, context.preferences, sprite);
        });
        context.world.GetScenes().LoadStartupScene("E2E");
    };
    return GameApplication::Main(static_cast<int>(gameArguments.size()), gameArguments.data(),
                                 definition);
}
