#pragma once

#include "engine/PointerEvent.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiInputDispatcher.h"

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace tankyard::engine {

class GameObject;
class World;

// The widgets of one world: layout, input and the list the drawer draws. Creating it installs
// its input dispatcher as the world's, so from the next frame on the pointer events queued on
// the world reach the widgets (after a fresh layout); destroying it removes the dispatcher. Make
// it after the world and drop it before.
//
// The layout is recomputed when a widget setting changed, a widget was enabled or disabled
// (which creating, activating and destroying objects do), the screen changed size, or a new
// frame began; otherwise the last one is reused.
class UiSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    [[nodiscard]] World& GetWorld() const { return world_; }

    void EnsureLayout();
    // The widgets in drawing order, laid out; see UiDrawList for how to draw them.
    [[nodiscard]] std::vector<UiDrawItem> BuildDrawList();
    // The object of the topmost raycast target under a screen point, or nullptr.
    [[nodiscard]] GameObject* HitTest(glm::vec2 point);

    // What the world calls with the frame's pointer events.
    void Dispatch(std::span<const PointerEvent> events);

private:
    World& world_;
    UiInputDispatcher input_;
    bool laidOut_ = false;
    std::uint64_t layoutVersion_ = 0;
    std::uint64_t layoutFrame_ = 0;
    glm::ivec2 layoutScreen_{0, 0};
};

}  // namespace tankyard::engine
