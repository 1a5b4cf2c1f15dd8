#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

namespace tankyard::engine {

class GameObject;
class Graphic;
class Image;
class Text;

// One graphic to draw, as UiDrawList hands it to the drawer. Exactly one of image and text is
// set; the drawer reads the rest of what it needs from it (Image: sprite, fill method and amount,
// corner radius; Text: runs, font size, alignment). The pointers stay valid until the widget
// tree changes, so a drawer uses a list within the frame it was built in.
struct UiDrawItem {
    GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;
    const Text* text = nullptr;

    // The laid-out rectangle in screen pixels, origin at the top left, before any rotation.
    Rect rect;
    // The part of the screen it may cover: the screen cut down to the viewports of the scroll
    // views around it. Drawing is cut to it (scissor); the pointer outside it passes through.
    Rect clip;
    // The graphic's colour times the tint of a button or toggle on the same object.
    Color color;
    // Where the rectangle's pivot lies on the screen and how far the Transforms above turn the
    // widget about it, counter-clockwise in degrees (a spinning wheel); 0 for most widgets.
    // The pointer ignores rotation.
    glm::vec2 pivot{0.0f};
    float rotationDegrees = 0.0f;
};

}  // namespace tankyard::engine
