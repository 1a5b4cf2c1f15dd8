#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "ui/cashshop/UICrystalStore.h"

namespace tankyard {

// Opens the crystal store when the button on the same object is clicked, and closes the notice
// that offered it, so that closing the store brings the player back to the screen that was short
// of crystals. The store is the one of the loaded scenes; it may be built after the button.
class UIOpenCrystalStoreButton final : public engine::Component {
public:
    // The notice must be part of the same scene.
    explicit UIOpenCrystalStoreButton(engine::GameObject& notice) : notice_(&notice) {}

protected:
    void Start() override;

private:
    void OnClick();

    engine::ObjectRef<engine::GameObject> notice_;
    engine::ObjectRef<UICrystalStore> store_;
};

}  // namespace tankyard
