#pragma once

#include <optional>
#include <string_view>

#include "engine/HeadlessWorld.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "ui/loading/LoadingBuilder.h"

namespace tankyard::testing {

// A headless world whose start-up scene holds the loading canvas alone, started, with its
// widgets operated by object path as the player would.
class LoadingWorld {
public:
    LoadingWorld() : ui(headless.GetWorld()), automation(headless, ui), built(Load(headless)) {
        headless.Step();
    }

    [[nodiscard]] bool IsUp(std::string_view path) const {
        return automation.Find(path).ActiveSelf();
    }
    [[nodiscard]] float Bar(std::string_view path) const {
        return automation.FindWidget<engine::ProgressBar>(path).Value();
    }

    engine::HeadlessWorld headless;
    engine::UiSystem ui;
    engine::UiAutomation automation;
    LoadingBuilder::Built built;
    UILoadingPanel& loading = built.loading;
    UIPopup& popup = built.popup;

private:
    static LoadingBuilder::Built Load(engine::HeadlessWorld& headless) {
        std::optional<LoadingBuilder::Built> built;
        headless.LoadStartupScene("STARTUP", [&built](engine::Scene& scene) {
            built.emplace(LoadingBuilder::Build(scene));
        });
        return *built;
    }
};

}  // namespace tankyard::testing
