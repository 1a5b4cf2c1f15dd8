#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace tankyard::engine {

// A widget that draws something in its object's rectangle. A graphic that is a raycast target
// catches the pointer: clicks, drags and wheel turns go to it (or to the nearest handler among
// its ancestors) and never to what lies beneath, which is how a full-screen image blocks input.
// A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    [[nodiscard]] const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace tankyard::engine
