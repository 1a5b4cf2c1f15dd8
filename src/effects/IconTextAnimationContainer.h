#pragma once

#include "effects/TextAnimationContainer.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"

namespace tankyard {

// A floating text with an icon beside it, such as a part's picture beside the stages bought.
class IconTextAnimationContainer final : public TextAnimationContainer {
public:
    // Set by the template's builder; it must live as long as the container.
    void SetIconWidget(engine::Image* icon) { icon_ = icon; }

    // Shows the picture of `source` (its sprite and the image loaded for it).
    void SetIcon(const engine::Image& source);

protected:
    void Awake() override;

private:
    engine::ObjectRef<engine::Image> icon_;
};

}  // namespace tankyard
