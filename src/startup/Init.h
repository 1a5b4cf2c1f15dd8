#pragma once

#include <string>
#include <string_view>

#include "content/DownloadManager.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "ui/loading/UILoadingPanel.h"
#include "ui/loading/UIPopup.h"
#include "vehicles/Vehicle.h"

namespace tankyard {

// The start-up sequence: keeps the screen awake, makes sure the first vehicle's content is on the
// device (downloading it under the content overlay, with a retry popup on failure), then loads
// the game scene beside the start-up scene and hands the overlay over to the vehicle selection
// window, the first child of the game scene's ChangeTankPanel. It never hides the overlay: the
// window does, once the vehicle is in the scene.
//
// The sequence runs once per run. Late or repeated answers (a second close of the popup, a
// download that ends after another one) are ignored, so it never starts a second download while
// one runs and never loads the game scene twice.
class Init final : public engine::Component {
public:
    static constexpr std::string_view DOWNLOAD_ERROR_MESSAGE =
            "Content update failed. Make sure you stay connected to the internet. Press OK to try "
            "again.";
    static constexpr std::string_view GAME_SCENE = "GAME";
    static constexpr std::string_view CHANGE_TANK_PANEL = "ChangeTankPanel";

    // All three must live as long as the component (they are parts of the start-up scene).
    Init(UILoadingPanel& loading, DownloadManager& downloadManager, UIPopup& popup);

protected:
    void Start() override;

private:
    enum class Step { Querying, Downloading, Failed, LoadingGame };

    void EnsureFirstTankDownloaded();
    void DownloadFirstTank();
    void OnFirstTankDownloadSizeResult(const std::string& contentKey, int64_t size);
    void OnFirstTankDownloadProgress(float progress);
    void OnFirstTankDownloadError(const std::string& contentKey);
    void OnErrorPopupClose();
    void OnFirstTankDownloaded();
    engine::Routine LoadGameScene();
    void ActivateVehicleSelection();

    UILoadingPanel* loading_;
    DownloadManager* downloadManager_;
    UIPopup* popup_;
    Step step_ = Step::Querying;
};

}  // namespace tankyard
