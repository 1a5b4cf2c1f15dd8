#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Subscription.h"
#include "ui/tutorial/UITutorialStep.h"

namespace tankyard {

// The guided start of a new game: one step at a time points at a real control, and the tap on
// it does its normal work and moves on. While it runs some hub controls are hidden. The step
// reached is saved (TUTORIAL_STEP), so an interrupted tutorial resumes there; a finished one
// never shows again.
class UITutorial final : public engine::Component {
public:
    // Set by the builder, in order.
    void SetTutorialSteps(std::vector<UITutorialStep*> steps);
    // Hidden while the tutorial runs, shown again when it ends.
    void AddHiddenObject(engine::GameObject& object) { hiddenObjects_.emplace_back(&object); }

    [[nodiscard]] int32_t TutorialStep() const { return tutorialStep_; }
    [[nodiscard]] int32_t StepCount() const { return static_cast<int32_t>(steps_.size()); }
    // A saved step; one outside 0 to the step count is brought into that range, with a warning.
    void SetTutorialStep(int32_t step);
    [[nodiscard]] bool IsFinished() const { return tutorialStep_ >= StepCount(); }

    // Shows the current step and hides the hub controls while the tutorial runs; after every
    // vehicle load. Calling it again binds nothing twice.
    void CheckTutorialStart();
    // One step done: the next one shows, or the tutorial ends.
    void IncreaseTutorialStep();

private:
    void ShowHiddenObjects(bool shown);

    std::vector<engine::ObjectRef<UITutorialStep>> steps_;
    std::vector<engine::ObjectRef<engine::GameObject>> hiddenObjects_;
    std::vector<engine::Subscription> continues_;
    int32_t tutorialStep_ = 0;
};

}  // namespace tankyard
