#pragma once

#include <cstddef>
#include <functional>

#include "effects/AnimationPool.h"
#include "effects/EffectsBuilder.h"
#include "effects/EffectsPaths.h"
#include "engine/HeadlessWorld.h"
#include "engine/ui/UiSystem.h"

namespace tankyard::testing {

// A 540x960 headless world whose start-up scene holds what `build` makes, laid out, played in
// frames of 0.1 s so that the effects' times end exactly on a frame.
class EffectsWorld {
public:
    static constexpr double FRAME_SECONDS = 0.1;

    explicit EffectsWorld(const std::function<void(engine::Scene&)>& build) {
        headless.GetWorld().GetScreen().SetSize(540, 960);
        headless.LoadStartupScene("EFFECTS", build);
        Step();
    }

    void Step(int frames = 1) {
        headless.Step(frames, FRAME_SECONDS);
        ui.EnsureLayout();
    }
    void StepSeconds(double seconds) {
        headless.StepSeconds(seconds, FRAME_SECONDS);
        ui.EnsureLayout();
    }

    engine::GameObject& Find(std::string_view path) { return *headless.Find(path); }

    engine::HeadlessWorld headless;
    engine::UiSystem ui{headless.GetWorld()};
};

// How many objects the loaded scenes hold, inactive ones included.
inline std::size_t CountObjects(const engine::GameObject& object) {
    std::size_t count = 1;
    for (std::size_t child = 0; child < object.ChildCount(); ++child) {
        count += CountObjects(object.GetChild(child));
    }
    return count;
}

inline std::size_t CountObjects(const engine::World& world) {
    std::size_t count = 0;
    const engine::SceneManager& scenes = world.GetScenes();
    for (std::size_t scene = 0; scene < scenes.SceneCount(); ++scene) {
        for (std::size_t root = 0; root < scenes.GetSceneAt(scene).RootCount(); ++root) {
            count += CountObjects(scenes.GetSceneAt(scene).GetRoot(root));
        }
    }
    return count;
}

}  // namespace tankyard::testing
