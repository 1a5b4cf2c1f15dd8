/*
 * Moves the tutorial through its steps by the index tutorialStep_, where an index equal to the
 * step count means finished. CheckTutorialStart shows the current step and subscribes to the
 * steps' OnContinue. That event leads to IncreaseTutorialStep, which shows the next step or, after
 * the last, brings the hidden objects back.
 */
#include "ui/tutorial/UITutorial.h"

#include <algorithm>
#include <string>

#include "engine/World.h"

namespace tankyard {

void UITutorial::SetTutorialSteps(std::vector<UITutorialStep*> steps) {
    steps_.assign(steps.begin(), steps.end());
}

void UITutorial::SetTutorialStep(int32_t step) {
    // The upper bound is the step count itself, the finished state: with four steps, 9 becomes 4
    // and -1 becomes 0. The steps must be set first, since with none the result is 0 for every
    // input.
    const int32_t kept = std::clamp(step, 0, StepCount());
    if (kept != step && IsInWorld()) {
        GetWorld().GetLog().Warning("UITutorial: the saved step " + std::to_string(step) +
                                    " is outside 0 to " + std::to_string(StepCount()) +
                                    "; the tutorial goes on at " + std::to_string(kept));
    }
    tutorialStep_ = kept;
}

void UITutorial::CheckTutorialStart() {
    for (int32_t index = 0; index < StepCount(); ++index) {
        if (UITutorialStep* step = steps_[index].Get()) {
            step->GetGameObject().SetActive(index == tutorialStep_);
        }
    }
    if (IsFinished()) {
        return;
    }
    if (continues_.empty()) {
        for (const auto& step : steps_) {
            if (step) {
                continues_.push_back(
                        step->OnContinue.Subscribe(this, &UITutorial::IncreaseTutorialStep));
            }
        }
    }
    ShowHiddenObjects(false);
}

void UITutorial::IncreaseTutorialStep() {
    if (IsFinished()) {
        return;
    }
    if (UITutorialStep* current = steps_[tutorialStep_].Get()) {
        current->Hide();
    }
    ++tutorialStep_;
    if (!IsFinished()) {
        if (UITutorialStep* next = steps_[tutorialStep_].Get()) {
            next->Show();
        }
        return;
    }
    ShowHiddenObjects(true);
}

void UITutorial::ShowHiddenObjects(bool shown) {
    for (const auto& object : hiddenObjects_) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

}  // namespace tankyard
