#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace tankyard {

// A display with two faces, exactly one of them shown: the true face while the state is set,
// the false face otherwise. The default state is applied when the component awakes.
class BinaryObject final : public engine::Component {
public:
    // Set by the builder before the component awakes; both faces must live as long as it.
    void SetDefaultState(bool state) { defaultState_ = state; }
    void SetTrueState(engine::GameObject* face) { trueState_ = face; }
    void SetFalseState(engine::GameObject* face) { falseState_ = face; }

    [[nodiscard]] bool State() const { return state_; }
    void SetState(bool state);

protected:
    void Awake() override;

private:
    bool defaultState_ = false;
    bool state_ = false;
    engine::ObjectRef<engine::GameObject> trueState_;
    engine::ObjectRef<engine::GameObject> falseState_;
};

}  // namespace tankyard
