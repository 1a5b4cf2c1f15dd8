/*
 * Runs the layout only when it is stale and puts it before both drawing and input, so that hit
 * tests and handlers work on current rectangles. The world delivers events through a callback that
 * captures this object, which the destructor takes away again.
 */
#include "engine/ui/UiSystem.h"

#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"

namespace tankyard::engine {

UiSystem::UiSystem(World& world)
    : world_(world), input_(world, [this](glm::vec2 point) { return HitTest(point); }) {
    world_.SetInputDispatcher([this](std::span<const PointerEvent> events) { Dispatch(events); });
}

UiSystem::~UiSystem() {
    world_.SetInputDispatcher(nullptr);
}

void UiSystem::EnsureLayout() {
    const glm::ivec2 screen{world_.GetScreen().Width(), world_.GetScreen().Height()};
    const std::uint64_t frame = world_.GetTime().FrameCount();
    // laidOut_ is needed because the starting zeros could match a real first frame and version.
    if (laidOut_ && layoutVersion_ == RectTransform::LayoutVersion() && layoutFrame_ == frame &&
        layoutScreen_ == screen) {
        return;
    }
    UiLayout::Run(world_);
    laidOut_ = true;
    // Read after the run, so a version change made by the layout itself does not trigger another.
    layoutVersion_ = RectTransform::LayoutVersion();
    layoutFrame_ = frame;
    layoutScreen_ = screen;
}

std::vector<UiDrawItem> UiSystem::BuildDrawList() {
    EnsureLayout();
    return UiDrawList::Build(world_);
}

GameObject* UiSystem::HitTest(glm::vec2 point) {
    return UiDrawList::HitTest(BuildDrawList(), point);
}

// Each event sees the widgets as the events before it left them: a drag that scrolled a list
// moves the rows under the next press.
void UiSystem::Dispatch(std::span<const PointerEvent> events) {
    for (const PointerEvent& event : events) {
        EnsureLayout();
        input_.Dispatch(event);
    }
}

}  // namespace tankyard::engine
