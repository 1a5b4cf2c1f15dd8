#include "ui/tutorial/TutorialBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/Placement.h"
#include "ui/common/UIPalette.h"
#include "ui/common/Widgets.h"
#include "ui/tutorial/UITutorialStep1.h"
#include "ui/tutorial/UITutorialStep2.h"
#include "ui/tutorial/UITutorialStep3.h"
#include "ui/tutorial/UITutorialStep4.h"

namespace tankyard {

namespace {

using engine::GameObject;

// How far the frame reaches beyond the control on each side.
constexpr float FRAME_MARGIN = 6;
constexpr engine::Color FRAME_COLOR{0.98f, 0.74f, 0.28f, 0.45f};

// A frame around the control and a hint above it; neither takes taps, which go to the control.
engine::RectTransform& BuildPointer(GameObject& step, std::string hint) {
    GameObject& pointer = Widget(step, "Pointer", {});
    GameObject& frame = Panel(pointer, "Frame", {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                                 .size = {2 * FRAME_MARGIN, 2 * FRAME_MARGIN}},
                              FRAME_COLOR);
    frame.GetComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject& label = Panel(pointer, "Hint",
                              {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0},
                               .position = {0, FRAME_MARGIN + 4}, .size = {300, 40}},
                              UIPalette::PANEL);
    label.GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(label, "Text", Stretch(), std::move(hint),
          {.fontSize = 22, .color = UIPalette::ACCENT});
    return *pointer.GetComponent<engine::RectTransform>();
}

template <typename Step>
Step& BuildStep(GameObject& tutorial, std::string name, std::string hint) {
    GameObject& object = Widget(tutorial, std::move(name), Stretch());
    auto& step = object.AddComponent<Step>();
    step.SetPointer(&BuildPointer(object, std::move(hint)));
    object.SetActive(false);
    return step;
}

}  // namespace

UITutorial& BuildTutorial(GameObject& canvas, const TutorialTargets& targets) {
    GameObject& root = Widget(canvas, "Tutorial", Stretch());
    auto& tutorial = root.AddComponent<UITutorial>();

    auto& build = BuildStep<UITutorialStep1>(root, "Step1", "Build the first stage!");
    build.SetBuildShop(&targets.buildShop);
    auto& clicker = BuildStep<UITutorialStep2>(root, "Step2", "Tap for cash!");
    clicker.SetUIController(&targets.hub);
    auto& upgrade = BuildStep<UITutorialStep3>(root, "Step3", "Upgrade the part!");
    upgrade.SetUpgradeShop(&targets.upgradeShop);
    upgrade.SetBuildShop(&targets.buildShop);
    auto& last = BuildStep<UITutorialStep4>(root, "Step4", "Have a look here!");
    last.SetButton(&targets.lastStep);

    tutorial.SetTutorialSteps({&build, &clicker, &upgrade, &last});
    for (GameObject* hidden : targets.hidden) {
        tutorial.AddHiddenObject(*hidden);
    }
    return tutorial;
}

}  // namespace tankyard
