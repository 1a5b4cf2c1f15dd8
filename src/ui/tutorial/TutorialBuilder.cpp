/*
 * Builds the tutorial's widget tree and wires it up: a root with the UITutorial component and four
 * step objects below it, each with a pointer frame and a hint. BuildStep makes a step's object,
 * adds its component, hands that the pointer and the hint, and switches the object off.
 * BuildTutorial then gives each step the shop, hub or button it takes its control from, and passes
 * the steps in order to UITutorial.
 */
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

// How far the frame stands off the control, and how thick its bars are.
constexpr float FRAME_MARGIN = 6;
constexpr float FRAME_THICKNESS = 5;
constexpr engine::Color FRAME_COLOR{1.0f, 0.85f, 0.2f, 1.0f};

// One side of the frame: a bright bar that leaves the control itself untinted.
void FrameBar(GameObject& pointer, std::string name, const Placement& placement) {
    Panel(pointer, std::move(name), placement, FRAME_COLOR)
            .GetComponent<engine::Image>()
            ->SetRaycastTarget(false);
}

// A frame around the control and a hint above it; neither takes taps, which go to the control.
void BuildPointer(GameObject& step, UIButtonTutorialStep& behaviour, std::string hint) {
    // The placement stays at its default because FollowTarget sets the pointer's anchors, pivot,
    // position and size from the control while the step runs. The bars and the hint are anchored
    // to the pointer's edges, so they move and grow with it.
    GameObject& pointer = Widget(step, "Pointer", {});
    // From the control's edge to the frame's outer edge, 6 + 5 = 11. Each bar is 2 * 11 = 22
    // longer than the side it lies along, so the bars meet at the corners without a gap.
    const float reach = FRAME_MARGIN + FRAME_THICKNESS;
    FrameBar(pointer, "Top",
             {.anchorMin = {0, 1},
              .anchorMax = {1, 1},
              .pivot = {0.5f, 0},
              .position = {0, FRAME_MARGIN},
              .size = {2 * reach, FRAME_THICKNESS}});
    FrameBar(pointer, "Bottom",
             {.anchorMin = {0, 0},
              .anchorMax = {1, 0},
              .pivot = {0.5f, 1},
              .position = {0, -FRAME_MARGIN},
              .size = {2 * reach, FRAME_THICKNESS}});
    FrameBar(pointer, "Left",
             {.anchorMin = {0, 0},
              .anchorMax = {0, 1},
              .pivot = {1, 0.5f},
              .position = {-FRAME_MARGIN, 0},
              .size = {FRAME_THICKNESS, 2 * reach}});
    FrameBar(pointer, "Right",
             {.anchorMin = {1, 0},
              .anchorMax = {1, 1},
              .pivot = {0, 0.5f},
              .position = {FRAME_MARGIN, 0},
              .size = {FRAME_THICKNESS, 2 * reach}});
    // The hint's lower edge is 11 + 4 = 15 above the control, 4 clear of the top bar. Both anchors
    // are the same point, which makes SizeDelta the real width of 300 that KeepHintOnScreen counts
    // on.
    GameObject& label = Panel(pointer, "Hint",
                              {.anchorMin = {0.5f, 1},
                               .anchorMax = {0.5f, 1},
                               .pivot = {0.5f, 0},
                               .position = {0, reach + 4},
                               .size = {300, 40}},
                              UIPalette::PANEL);
    label.GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(label, "Text", Stretch(), std::move(hint), {.fontSize = 22, .color = FRAME_COLOR});
    behaviour.SetPointer(pointer.GetComponent<engine::RectTransform>());
    behaviour.SetHint(label.GetComponent<engine::RectTransform>());
}

template <typename Step>
Step& BuildStep(GameObject& tutorial, std::string name, std::string hint) {
    GameObject& object = Widget(tutorial, std::move(name), Stretch());
    auto& step = object.AddComponent<Step>();
    BuildPointer(object, step, std::move(hint));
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
    // This step has no TargetButton of its own; the base class returns the button set here.
    auto& last = BuildStep<UITutorialStep4>(root, "Step4", "Your boosts are here!");
    last.SetButton(&targets.lastStep);

    // The place in this list is the saved step number: 0 is Step1, a saved 2 resumes at Step3, and
    // 4 means finished. Another order would change what existing saves mean.
    tutorial.SetTutorialSteps({&build, &clicker, &upgrade, &last});
    // Each entry is dereferenced, so the list must hold no null pointer.
    for (GameObject* hidden : targets.hidden) {
        tutorial.AddHiddenObject(*hidden);
    }
    return tutorial;
}

}  // namespace tankyard
