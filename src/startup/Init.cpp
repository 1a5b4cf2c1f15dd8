/*
 * Runs start-up as a small state machine in which the current step decides which answers still
 * count. Start asks how much of the first vehicle is left to download; nothing left leads straight
 * to the game scene, anything else to a download first. An error opens a popup, and closing it
 * begins again with the size query.
 */
#include "startup/Init.h"

#include "design/GameDesign.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "services/AnalyticsEvents.h"

namespace tankyard {

Init::Init(UILoadingPanel& loading, DownloadManager& downloadManager, UIPopup& popup)
    : loading_(&loading), downloadManager_(&downloadManager), popup_(&popup) {}

void Init::Start() {
    GetWorld().GetScreen().SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EnsureFirstTankDownloaded();
}

void Init::EnsureFirstTankDownloaded() {
    step_ = Step::Querying;
    loading_->SetProgress(0, UILoadingPanel::Animate::No);
    loading_->ShowContentLoading();
    DownloadFirstTank();
}

void Init::DownloadFirstTank() {
    const std::string key(GameDesign::VEHICLES_BY_TYPE().at(VehicleType::TIGER)->Name());
    downloadManager_->GetRequiredDownloadSize(
            key,
            [this](const std::string& contentKey, int64_t size) {
                OnFirstTankDownloadSizeResult(contentKey, size);
            },
            [this](const std::string& contentKey) { OnFirstTankDownloadError(contentKey); });
}

void Init::OnFirstTankDownloadSizeResult(const std::string& contentKey, int64_t size) {
    if (step_ != Step::Querying) {
        return;
    }
    // Nothing is left to download, so the download step is skipped and no download start is
    // reported to analytics.
    if (size == 0) {
        OnFirstTankDownloaded();
        return;
    }
    // Set before the download is requested, because progress that arrives within the call would
    // otherwise be dropped.
    step_ = Step::Downloading;
    AnalyticsEvents::download_start_vehicle_X.Raise(contentKey);
    downloadManager_->DownloadAsync<Vehicle>(
            contentKey, [this](Vehicle&) { OnFirstTankDownloaded(); },
            [this](float progress) { OnFirstTankDownloadProgress(progress); },
            [this](const std::string& key) { OnFirstTankDownloadError(key); });
}

void Init::OnFirstTankDownloadProgress(float progress) {
    // A late report after a failure must not move the bar again.
    if (step_ == Step::Downloading) {
        loading_->SetProgress(progress, UILoadingPanel::Animate::Yes);
    }
}

void Init::OnFirstTankDownloadError(const std::string&) {
    // The size query and the download share this handler. A second error finds the step at Failed
    // and opens no second popup, and one that arrives during the scene load is ignored.
    if (step_ != Step::Querying && step_ != Step::Downloading) {
        return;
    }
    step_ = Step::Failed;
    loading_->StopProgressAnimation();
    popup_->Show(std::string(DOWNLOAD_ERROR_MESSAGE), [this] { OnErrorPopupClose(); });
}

void Init::OnErrorPopupClose() {
    // The first close moves the step back to Querying, so a repeated close stops here.
    if (step_ != Step::Failed) {
        return;
    }
    loading_->SetProgress(0, UILoadingPanel::Animate::No);
    EnsureFirstTankDownloaded();
}

// The template handed in is not kept: the vehicle selection window loads it again from the
// device when it places the vehicle.
void Init::OnFirstTankDownloaded() {
    // Only LoadingGame is turned away: a download that completes after an error was reported still
    // starts the game, and closing the popup then does nothing.
    if (step_ == Step::LoadingGame) {
        return;
    }
    // Set before the scene load starts, so a second completion can't start another.
    step_ = Step::LoadingGame;
    loading_->HideContentLoading();
    loading_->SetProgress(0, UILoadingPanel::Animate::No);
    loading_->ShowGeneralLoading();
    StartRoutine(LoadGameScene());
}

engine::Routine Init::LoadGameScene() {
    const auto operation = GetWorld().GetScenes().LoadSceneAsync(GAME_SCENE);
    // Checks once per frame and gives control back in between; an operation that is already done
    // skips the loop.
    while (!operation->IsDone()) {
        loading_->SetProgress(operation->Progress(), UILoadingPanel::Animate::Yes);
        co_await engine::NextFrame{};
    }
    ActivateVehicleSelection();
}

void Init::ActivateVehicleSelection() {
    // Looked up only after the load is done, since the panel belongs to the game scene.
    engine::GameObject* panel = GetWorld().FindObject(CHANGE_TANK_PANEL);
    if (panel == nullptr || panel->ChildCount() == 0) {
        GetWorld().GetLog().Error(
                "Init: the game scene has no ChangeTankPanel with the vehicle selection window "
                "as its first child; the loading overlay stays up");
        return;
    }
    panel->GetChild(0).SetActive(true);
}

}  // namespace tankyard
