#pragma once

#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"

namespace tankyard {

// One floating text of an AnimationPool: a text and the animation that carries it off. It is
// free for the next request once its object is switched off, which its DisableAfterSeconds does
// when the animation has played, or anyone may do earlier.
class TextAnimationContainer : public engine::Component {
public:
    // Set by the template's builder; both must live as long as the container.
    void SetTextWidget(engine::Text* text) { text_ = text; }
    void SetAnimation(engine::Animation* animation) { anim_ = animation; }

    void SetText(std::string text);
    // Rewinds the animation, shows the object and plays the animation from its start.
    void Play();
    // True while the container is free: its object is switched off.
    [[nodiscard]] bool AnimationIsFinished() const;

protected:
    void Awake() override;

private:
    engine::ObjectRef<engine::Text> text_;
    engine::ObjectRef<engine::Animation> anim_;
    // Whether Awake found both; a release build shows nothing without them.
    bool wired_ = false;
};

}  // namespace tankyard
