#pragma once

#include "engine/Component.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tankyard {

// The one component of the end-to-end test's scene: counts clicks of a button, shows the count
// and keeps it in the save, so a second run can show that the first one's click was kept.
class ClickCounter final : public engine::Component {
public:
    static constexpr const char* KEY = "E2E_CLICKS";

    ClickCounter(engine::PreferenceStore& preferences, engine::Button& button, engine::Text& label);

    void Start() override;

private:
    void OnClick();
    void Show();

    engine::PreferenceStore& preferences;
    engine::Button& button;
    engine::Text& label;
    int clicks = 0;
};

}  // namespace tankyard
