#include "ui/loading/UILoadingPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/World.h"

namespace tankyard {

namespace {

std::string PercentText(float progress) {
    return std::to_string(std::lround(progress * 100.0f)) + "%";
}

}  // namespace

UILoadingPanel::UILoadingPanel(const Widgets& widgets)
    : generalLoadingRoot_(&widgets.generalLoadingRoot),
      loadingBar_(&widgets.loadingBar),
      loadingPercentText_(&widgets.loadingPercentText),
      contentLoadingRoot_(&widgets.contentLoadingRoot),
      contentLoadingBar_(&widgets.contentLoadingBar),
      contentLoadingPercentText_(&widgets.contentLoadingPercentText) {}

// A download that depends on nothing can report 0 / 0; taken as a target, that would reset the
// bars to 0 every frame, so such a value is refused and the bars keep their course.
void UILoadingPanel::SetProgress(float progress, Animate animate) {
    if (!std::isfinite(progress)) {
        GetWorld().GetLog().Error("UILoadingPanel :: ignored the progress " +
                                  std::to_string(progress) + ": a progress is a fraction 0 to 1");
        return;
    }
    nextProgress_ = progress;
    if (animate == Animate::No) {
        ShowBars(progress);
    }
}

void UILoadingPanel::StopProgressAnimation() {
    nextProgress_ = contentLoadingBar_->Value();
}

void UILoadingPanel::ShowContentLoading() {
    StopRoutine(hideLoadingRoutine_);
    contentLoadingRoot_->SetActive(true);
}

void UILoadingPanel::ShowGeneralLoading() {
    StopRoutine(hideLoadingRoutine_);
    generalLoadingRoot_->SetActive(true);
}

void UILoadingPanel::HideContentLoading() {
    contentLoadingRoot_->SetActive(false);
}

void UILoadingPanel::HideAllLoading() {
    generalLoadingRoot_->SetActive(false);
    contentLoadingRoot_->SetActive(false);
}

void UILoadingPanel::HideAllLoadingAfterDelay() {
    StopRoutine(hideLoadingRoutine_);
    hideLoadingRoutine_ = StartRoutine(HideAllLoadingLater());
}

// The factor is clamped so that a long frame (a hitch, a return from the background) lands on
// the target instead of overshooting it.
void UILoadingPanel::Update() {
    const float frameSeconds = static_cast<float>(GetWorld().GetTime().DeltaSeconds());
    const float factor = std::clamp(frameSeconds * SMOOTHING, 0.0f, 1.0f);
    const float shown = contentLoadingBar_->Value();
    const float progress = std::lerp(shown, nextProgress_, factor);
    if (progress != shown) {
        ShowBars(progress);
    }
}

engine::Routine UILoadingPanel::HideAllLoadingLater() {
    co_await engine::WaitForSeconds{HIDE_DELAY_SECONDS};
    HideAllLoading();
}

void UILoadingPanel::ShowBars(float progress) {
    loadingBar_->SetValue(progress);
    contentLoadingBar_->SetValue(progress);
    const std::string percent = PercentText(contentLoadingBar_->Value());
    loadingPercentText_->SetText(percent);
    contentLoadingPercentText_->SetText(percent);
}

}  // namespace tankyard
