#pragma once

#include <string_view>

namespace tankyard::engine {

class Component;

// Checks a reference that a scene builder was meant to give the component. A missing one is a
// programming error, not bad data: a debug build (and so every test run) stops at an assertion
// that names it; a release build logs an error with the component and the fix, and the caller
// skips the work that needed the reference.
//
//   if (!IsWired(*this, productionText_, "the production text: build the hub with BuildHub")) {
//       return;
//   }
bool IsWired(const Component& owner, const void* reference, std::string_view what);

}  // namespace tankyard::engine
