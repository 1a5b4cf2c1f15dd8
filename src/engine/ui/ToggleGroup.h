#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

#include <vector>

namespace tankyard::engine {

class Toggle;

// Keeps at most one of its toggles on, like the tabs of a window. Toggles join through
// Toggle::SetGroup.
class ToggleGroup final : public Component {
public:
    // Whether the toggle that is on may be turned off, leaving none on.
    [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    [[nodiscard]] bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, whether or not the group allows that otherwise.
    void SetAllTogglesOff();

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // Turns every other toggle off after this one was turned on.
    void OnToggleOn(const Toggle& toggle);
    // Whether the toggle may be turned off now.
    [[nodiscard]] bool MaySwitchOff(const Toggle& toggle) const;

    std::vector<ObjectRef<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace tankyard::engine
