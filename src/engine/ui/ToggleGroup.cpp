/*
 * Holds references to its toggles and finds out which are on by asking them, so there is no
 * separate selection to keep in step. Toggle::Set asks MaySwitchOff before turning off and calls
 * OnToggleOn after turning on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace tankyard::engine {

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const ObjectRef<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            on.push_back(toggle.Get());
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff_;
    // Without this the last toggle left on would refuse to switch off.
    allowSwitchOff_ = true;
    for (Toggle* toggle : ActiveToggles()) {
        toggle->SetIsOn(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const ObjectRef<Toggle>& member) {
        // References that no longer point to a toggle are dropped here too.
        return !member || member.Get() == &toggle;
    });
}

void ToggleGroup::OnToggleOn(const Toggle& toggle) {
    for (Toggle* other : ActiveToggles()) {
        if (other != &toggle) {
            other->Set(false, Toggle::Notify::Yes);
        }
    }
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff_) {
        return true;
    }
    const std::vector<Toggle*> on = ActiveToggles();
    // A toggle that is on alone must stay on; once a second one is on, the first may go off.
    return std::any_of(on.begin(), on.end(),
                       [&toggle](const Toggle* other) { return other != &toggle; });
}

}  // namespace tankyard::engine
