#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace tankyard {

// A row of markers, each shown by one of two objects, lit or unlit: the first `stage` markers
// are lit. Scene events may drive it; no game code does.
class UIStageProgressNobs final : public engine::Component {
public:
    struct Nob {
        engine::ObjectRef<engine::GameObject> on;
        engine::ObjectRef<engine::GameObject> off;
    };

    // Set by the builder, in order.
    void SetNobs(std::vector<Nob> nobs) { nobs_ = std::move(nobs); }

    // Lights the markers 0 to stage - 1; a stage beyond the markers lights them all, a negative
    // one none.
    void SetItemStage(int stage);
    // Every marker unlit.
    void ResetNobs();

private:
    static void Light(const Nob& nob, bool lit);

    std::vector<Nob> nobs_;
};

}  // namespace tankyard
