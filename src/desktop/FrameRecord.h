#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawItem.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace tankyard {

// What the widgets of a drawn frame looked like, item by item, so that the next frame draws
// anew only where something changed: an idle game's hub mostly stands still between the
// once-a-second payments, and a software renderer pays for every pixel it draws.
class FrameRecord {
public:
    static FrameRecord Of(std::span<const engine::UiDrawItem> items,
                          std::optional<glm::vec2> pressedAt);

    // The part of `screen` where `next` looks different from this record: the old and new
    // places of every item that changed. Nothing when both look alike; the whole screen when
    // widgets came or went, since then every later item may have moved in the list.
    std::optional<engine::Rect> ChangedRegion(const FrameRecord& next,
                                              const engine::Rect& screen) const;

private:
    std::vector<std::string> signatures;
    std::vector<engine::Rect> bounds;
};

}  // namespace tankyard
