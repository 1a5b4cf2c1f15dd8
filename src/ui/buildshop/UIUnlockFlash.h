#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Animation.h"
#include "engine/ui/Image.h"

namespace tankyard {

// A flash over a row that a part has just been unlocked in: the image fades out over its
// object's animation clip, and the object hides itself when the clip has played. Each activation
// plays it again.
class UIUnlockFlash final : public engine::Component {
public:
    void SetImage(engine::Image* image) { image_ = image; }
    void SetAnimation(engine::Animation* animation) { animation_ = animation; }

protected:
    void Update() override;

private:
    engine::ObjectRef<engine::Image> image_;
    engine::ObjectRef<engine::Animation> animation_;
    float peakAlpha_ = -1.0f;
};

}  // namespace tankyard
