/*
 * Loads a vehicle's icon asynchronously and puts it on the image when it arrives. SetVehicle
 * starts the request, and Update polls it and hands the result to SetIcon.
 */
#include "ui/vehicles/UIVehicleIconedButton.h"

#include <utility>

#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "vehicles/VehicleModel.h"

namespace tankyard {

void UIVehicleIconedButton::SetVehicle(const VehicleGameDesign& vehicle) {
    UIVehicleButton::SetVehicle(vehicle);
    if (const VehicleModel* model = FindModel()) {
        LoadIcon(model->icon());
    }
}

void UIVehicleIconedButton::SetIcon(std::string path,
                                    std::shared_ptr<const engine::ResourceBytes> sprite) {
    if (engine::Image* image = vehicleIcon_.Get()) {
        image->SetSprite(std::move(path), std::move(sprite));
        image->SetColor(engine::Color::White());
    }
}

void UIVehicleIconedButton::LoadIcon(const std::string& path) {
    // The path is remembered when the load starts, so a path that failed is not requested again
    // while it stays the current one.
    if (path == iconPath_) {
        return;
    }
    iconPath_ = path;
    // Replacing the request drops an earlier one still loading, so an old icon cannot arrive late
    // over the new one.
    request_ = GetWorld().GetResources().LoadAsync(path);
}

void UIVehicleIconedButton::Update() {
    if (request_ == nullptr || !request_->IsDone()) {
        return;
    }
    // Moving the request out leaves request_ null, so each result is handled once.
    const std::shared_ptr<const engine::ResourceRequest> done = std::move(request_);
    if (done->Result() == nullptr) {
        GetWorld().GetLog().Warning("UIVehicleIconedButton: no vehicle icon at \"" + done->Path() +
                                    "\"; the entry shows without one");
        return;
    }
    SetIcon(done->Path(), done->Result());
}

}  // namespace tankyard
