#include "effects/BinaryObject.h"

#include "engine/Wiring.h"

namespace tankyard {

void BinaryObject::Awake() {
    engine::IsWired(*this, trueState_.Get(), "its true face: give it with SetTrueState");
    engine::IsWired(*this, falseState_.Get(), "its false face: give it with SetFalseState");
    SetState(defaultState_);
}

// A face that is gone is passed over; the other still follows the state.
void BinaryObject::SetState(bool state) {
    state_ = state;
    if (trueState_) {
        trueState_->SetActive(state);
    }
    if (falseState_) {
        falseState_->SetActive(!state);
    }
}

}  // namespace tankyard
