#pragma once

#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace tankyard::engine {

class GameObject;
class World;

// The widgets to draw in the order to draw them: widget trees by canvas order (see Canvas), each
// depth first with an object's graphics before its children and later siblings over earlier
// ones. Inactive objects and disabled graphics are left out. The same order, read backwards,
// decides which widget the pointer hits.
//
// The desktop drawer takes UiSystem::BuildDrawList() once per frame after World::Step and draws
// each item: an Image as a (rounded, possibly radially filled) rectangle of its sprite or
// colour, a Text as its runs, each in the run's colour or else the item's, both cut to the clip
// rectangle and turned by rotationDegrees about the pivot.
class UiDrawList {
public:
    // Reads rectangles as the last layout left them; UiSystem lays out first.
    static std::vector<UiDrawItem> Build(World& world);

    // The object of the topmost raycast target under the point, or nullptr.
    static GameObject* HitTest(const std::vector<UiDrawItem>& items, glm::vec2 point);
};

}  // namespace tankyard::engine
