#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "ui/buildshop/UIBuildShop.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/upgradeshop/UIUpgradeShop.h"
#include "vehicles/Vehicle.h"

namespace tankyard {

class DownloadManager;
class UILoadingPanel;
class UIPopup;

// The vehicle selection window, so far only its start on a game with one open vehicle: it places
// the Tiger in the yard at once, under the general loading overlay that the start-up left up,
// feeding the overlay the download's progress, and hides the overlay once the Tiger stands. The
// list of vehicles to choose and buy from comes with the full window in a later issue; until then
// a game with another vehicle open only has its overlay hidden.
//
// It starts when the start-up sequence activates it, and finds the loading panel, the popup and
// the download manager of the start-up scene then.
class UIVehicleSelect final : public engine::Component {
public:
    static constexpr std::string_view DOWNLOAD_FAILED_MESSAGE =
            "The Tiger could not be loaded. Check your internet connection and press OK to try "
            "again.";

    // The object the vehicle is placed under; it must live as long as the window.
    explicit UIVehicleSelect(engine::GameObject& vehicleParent);

    // The shop that lists the placed vehicle's parts.
    void SetBuildShop(UIBuildShop* shop) { buildShop_ = shop; }
    // The shop that sells the placed vehicle's part upgrades.
    void SetUpgradeShop(UIUpgradeShop* shop) { upgradeShop_ = shop; }
    // The tutorial, told after every vehicle load.
    void SetTutorial(UITutorial* tutorial) { tutorial_ = tutorial; }

protected:
    void Start() override;

private:
    void DownloadContent(const std::string& contentKey);
    void OnVehicleDownloaded(const Vehicle& vehicleTemplate);
    void OnVehicleDownloadProgress(float progress);
    void OnVehicleDownloadFailed(const std::string& contentKey);
    void HideLoading();

    engine::GameObject* vehicleParent_;
    DownloadManager* downloadManager_ = nullptr;
    UILoadingPanel* loading_ = nullptr;
    UIPopup* popup_ = nullptr;
    engine::ObjectRef<UIBuildShop> buildShop_;
    engine::ObjectRef<UIUpgradeShop> upgradeShop_;
    engine::ObjectRef<UITutorial> tutorial_;
    bool vehiclePlaced_ = false;
};

}  // namespace tankyard
