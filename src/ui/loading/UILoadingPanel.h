#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

namespace tankyard {

// The full-screen loading overlay of the start-up scene, in two variants that can be up at the
// same time: the content overlay while a download runs and the general overlay while a scene or
// a vehicle loads. Both bars always show the same value and glide towards the latest progress
// (each frame they cover frame time x SMOOTHING of the remaining distance), so uneven reports
// still read as a steady bar. Game-scene components find it with FindObjectOfType.
class UILoadingPanel final : public engine::Component {
public:
    // The approach rate of the bars, per second: at 60 frames per second they cover a twelfth
    // of the remaining distance each frame.
    static constexpr float SMOOTHING = 5.0f;
    // How long HideAllLoadingAfterDelay keeps the overlays up, so a full bar is seen.
    static constexpr double HIDE_DELAY_SECONDS = 1.0;

    // What the overlay shows, made by LoadingBuilder; every widget must live as long as the panel
    // (they are its object's descendants).
    struct Widgets {
        engine::GameObject& generalLoadingRoot;
        engine::ProgressBar& loadingBar;
        engine::Text& loadingPercentText;
        engine::GameObject& contentLoadingRoot;
        engine::ProgressBar& contentLoadingBar;
        engine::Text& contentLoadingPercentText;
    };

    // Whether SetProgress moves the bars at once or lets them glide there.
    enum class Animate { No, Yes };

    explicit UILoadingPanel(const Widgets& widgets);

    // The bars' new target; with Animate::No they also jump there at once.
    void SetProgress(float progress, Animate animate);
    // Holds the bars where they are now, for an error that ends a download part-way.
    void StopProgressAnimation();
    // Each of the two cancels a pending delayed hide; neither hides the other overlay.
    void ShowContentLoading();
    void ShowGeneralLoading();
    void HideContentLoading();
    void HideAllLoading();
    // Hides both overlays HIDE_DELAY_SECONDS from now, replacing any hide already pending.
    void HideAllLoadingAfterDelay();

protected:
    void Update() override;

private:
    engine::Routine HideAllLoadingLater();
    void ShowBars(float progress);

    engine::GameObject* generalLoadingRoot_;
    engine::ProgressBar* loadingBar_;
    engine::Text* loadingPercentText_;
    engine::GameObject* contentLoadingRoot_;
    engine::ProgressBar* contentLoadingBar_;
    engine::Text* contentLoadingPercentText_;
    engine::RoutineHandle hideLoadingRoutine_;
    float nextProgress_ = 0.0f;
};

}  // namespace tankyard
