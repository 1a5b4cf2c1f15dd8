#pragma once

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace tankyard {

// Destroys its object once the clip of the Animation on the same object has had its length of
// engine time from the moment the object was made: the end of a one-shot effect. An object
// switched off before then is destroyed as soon as it is switched on again, at the right moment
// or at once.
class DestroyAfterAnimation final : public engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine DestroyLater(double seconds);

    engine::ObjectRef<engine::Animation> anim_;
    // The engine time, in seconds, the object goes at.
    double destroyAt_ = 0;
    engine::RoutineHandle wait_;
};

}  // namespace tankyard
