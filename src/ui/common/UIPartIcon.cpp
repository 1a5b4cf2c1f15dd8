/*
 * Load starts an asynchronous request for a part's icon, and Update polls it until it is done,
 * then puts the sprite on the image or logs the part whose icon is missing.
 */
#include "ui/common/UIPartIcon.h"

#include <cstdio>

#include "engine/ResourceStore.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace tankyard {

std::string UIPartIcon::IconPath(VehicleType type, int32_t id, const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", static_cast<int>(id));
    return "PARTS_ICONS/" + std::string(VehicleTypeName(type)) + "/" + number + " - " + name;
}

void UIPartIcon::Load(VehicleType type, int32_t id, const std::string& name) {
    partTitle_ = std::string(VehicleTypeName(type)) + " " + name;
    request_ = GetWorld().GetResources().LoadAsync(IconPath(type, id, name));
}

void UIPartIcon::Update() {
    if (request_ == nullptr || !request_->IsDone()) {
        return;
    }
    // Moving the request out leaves request_ null, so a finished load is handled once and later
    // updates return at the top.
    const std::shared_ptr<const engine::ResourceRequest> done = std::move(request_);
    if (done->Result() == nullptr) {
        GetWorld().GetLog().Error("Icon missing. " + partTitle_);
        return;
    }
    if (engine::IsWired(*this, image_.Get(), "the icon's image: build the row with its builder")) {
        image_->SetSprite(done->Path(), done->Result());
    }
}

}  // namespace tankyard
