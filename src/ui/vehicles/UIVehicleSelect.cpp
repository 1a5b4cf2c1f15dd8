#include "ui/vehicles/UIVehicleSelect.h"

#include <algorithm>

#include "content/ContentTemplate.h"
#include "content/DownloadManager.h"
#include "design/GameDesign.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "ui/loading/UILoadingPanel.h"
#include "ui/loading/UIPopup.h"
#include "vehicles/VehicleModelsManager.h"

namespace tankyard {

UIVehicleSelect::UIVehicleSelect(engine::GameObject& vehicleParent)
    : vehicleParent_(&vehicleParent) {}

void UIVehicleSelect::Start() {
    engine::World& world = GetWorld();
    downloadManager_ = DownloadManager::Instance(world);
    loading_ = world.FindObjectOfType<UILoadingPanel>();
    popup_ = world.FindObjectOfType<UIPopup>();
    VehicleModelMap& models = VehicleModelsManager::Instance(world)->VehicleModels();
    const auto open = std::count_if(models.begin(), models.end(),
                                    [](const auto& entry) { return entry.model.isOpen; });
    if (open != 1 || downloadManager_ == nullptr || popup_ == nullptr) {
        if (downloadManager_ == nullptr || popup_ == nullptr) {
            world.GetLog().Error(
                    "UIVehicleSelect: no download manager or popup among the loaded scenes; load "
                    "the start-up scene with a content source first");
        }
        HideLoading();
        return;
    }
    DownloadContent(std::string(GameDesign::VEHICLES_BY_TYPE().at(VehicleType::TIGER)->Name()));
}

void UIVehicleSelect::DownloadContent(const std::string& contentKey) {
    downloadManager_->DownloadAsync<Vehicle>(
            contentKey, [this](Vehicle& vehicle) { OnVehicleDownloaded(vehicle); },
            [this](float progress) { OnVehicleDownloadProgress(progress); },
            [this](const std::string& key) { OnVehicleDownloadFailed(key); });
}

void UIVehicleSelect::OnVehicleDownloaded(const Vehicle& vehicleTemplate) {
    if (vehiclePlaced_) {
        return;
    }
    vehiclePlaced_ = true;
    HideLoading();
    auto* vehicle = GetWorld().Instantiate<Vehicle>(*ContentTemplate::Of(vehicleTemplate),
                                                    vehicleParent_);
    if (vehicle != nullptr &&
        engine::IsWired(*this, buildShop_.Get(), "the build shop: build the window with VehicleSelectBuilder")) {
        buildShop_->SetVehicle(*vehicle);
    }
    if (vehicle != nullptr &&
        engine::IsWired(*this, upgradeShop_.Get(),
                        "the upgrade shop: build the window with VehicleSelectBuilder")) {
        upgradeShop_->SetVehicle(*vehicle);
    }
    if (engine::IsWired(*this, tutorial_.Get(),
                        "the tutorial: build the window with VehicleSelectBuilder")) {
        tutorial_->CheckTutorialStart();
    }
}

void UIVehicleSelect::OnVehicleDownloadProgress(float progress) {
    if (loading_ != nullptr) {
        loading_->SetProgress(progress, UILoadingPanel::Animate::Yes);
    }
}

void UIVehicleSelect::OnVehicleDownloadFailed(const std::string& contentKey) {
    popup_->Show(std::string(DOWNLOAD_FAILED_MESSAGE),
                 [this, contentKey] { DownloadContent(contentKey); });
}

void UIVehicleSelect::HideLoading() {
    if (loading_ != nullptr) {
        loading_->SetProgress(1, UILoadingPanel::Animate::No);
        loading_->HideAllLoadingAfterDelay();
    }
}

}  // namespace tankyard
