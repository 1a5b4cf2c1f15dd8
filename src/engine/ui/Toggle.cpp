/*
 * Funnels both setters and the click through Set, which updates the state, the checkmark and the
 * group before it raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace tankyard::engine {

void Toggle::SetIsOn(bool on) {
    Set(on, Notify::Yes);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, Notify::No);
}

void Toggle::Set(bool on, Notify notify) {
    if (on == isOn_ || (!on && group_ && !group_->MaySwitchOff(*this))) {
        return;
    }
    // Set before OnToggleOn, because a group that forbids switching off releases the others only
    // once it finds this one on.
    isOn_ = on;
    ShowState();
    if (on && group_) {
        group_->OnToggleOn(*this);
    }
    if (notify == Notify::Yes) {
        onValueChanged.Raise(isOn_);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) {
        group_->Unregister(*this);
    }
    group_ = group;
    if (group_) {
        // Registering comes first so that the group counts this toggle as on when the others ask
        // to switch off.
        group_->Register(*this);
        if (isOn_) {
            group_->OnToggleOn(*this);
        }
    }
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (CanBeOperated()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnDestroy() {
    if (group_) {
        group_->Unregister(*this);
    }
}

void Toggle::ShowState() {
    if (checkmark_) {
        checkmark_->SetEnabled(isOn_);
    }
}

}  // namespace tankyard::engine
