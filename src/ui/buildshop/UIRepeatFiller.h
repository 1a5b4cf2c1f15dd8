#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Toggle.h"

namespace tankyard {

// A level bar made of segments, the first Value() of them filled: the upgrade level of a part
// out of its highest level. The segments are toggles built from a template under the widget,
// which lays them out.
class UIRepeatFiller final : public engine::Component {
public:
    // Set by the builder: the recipe of one segment, an object with a Toggle.
    void SetSegmentTemplate(engine::ObjectTemplate segmentTemplate) {
        segmentTemplate_ = std::move(segmentTemplate);
    }

    // Replaces the segments by `count` new ones. A negative count makes none.
    void SetMaxValue(int count);
    [[nodiscard]] int Value() const { return value_; }
    // Fills the first `value` segments; kept for segments made later.
    void SetValue(int value);

    [[nodiscard]] int SegmentCount() const { return static_cast<int>(segments_.size()); }

private:
    void ShowValue();

    engine::ObjectTemplate segmentTemplate_;
    std::vector<engine::ObjectRef<engine::Toggle>> segments_;
    int value_ = 0;
};

}  // namespace tankyard
