#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace tankyard::testing {

enum class EmptyWidgets { Allowed, Refused };

// Expects every active widget below `root`, the root included, to lie wholly on a screen of
// width × height pixels (and, when empty widgets are refused, to cover some of it), naming the
// first one that does not. The caller lays the widgets out first.
inline void ExpectOnScreen(const engine::GameObject& root, int width, int height,
                           EmptyWidgets empty = EmptyWidgets::Allowed) {
    const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (const auto* widget :
         root.GetComponentsInChildren<engine::RectTransform>(engine::IncludeInactive::No)) {
        const engine::Rect rect = widget->ScreenRect();
        const std::string& name = widget->GetGameObject().Name();
        if (empty == EmptyWidgets::Refused) {
            EXPECT_GT(rect.width * rect.height, 0.0f) << name;
        }
        EXPECT_EQ(rect.Intersect(screen), rect) << name;
    }
}

}  // namespace tankyard::testing
