#pragma once

namespace tankyard::engine {

// An axis-aligned rectangle: x and y of its lower corner, then width and height.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool operator==(const Rect&) const = default;
};

}  // namespace tankyard::engine
