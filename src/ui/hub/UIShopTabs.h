#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Toggle.h"

namespace tankyard {

// The tabs of the shop panel: each toggle shows its page while it is on. The toggles share a
// group, so exactly one page shows; code (the tutorial) switches pages by turning a toggle on.
class UIShopTabs final : public engine::Component {
public:
    // Set by the builder, before the panel starts.
    void AddTab(engine::Toggle& toggle, engine::GameObject& page);

protected:
    void Start() override;

private:
    struct Tab {
        engine::ObjectRef<engine::Toggle> toggle;
        engine::ObjectRef<engine::GameObject> page;
    };

    void OnTabChanged(bool isOn);
    void ShowPages();

    std::vector<Tab> tabs_;
};

}  // namespace tankyard
