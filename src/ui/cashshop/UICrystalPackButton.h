#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "ui/cashshop/UICrystalStore.h"

namespace tankyard {

// Asks the shop for its pack when the button on the same object is clicked.
class UICrystalPackButton final : public engine::Component {
public:
    // The shop must be part of the same scene.
    UICrystalPackButton(UICrystalStore& shop, std::string packId)
        : shop_(&shop), packId_(std::move(packId)) {}

protected:
    void Start() override;

private:
    void OnClick();

    engine::ObjectRef<UICrystalStore> shop_;
    std::string packId_;
};

}  // namespace tankyard
