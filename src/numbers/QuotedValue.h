#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tankyard {

// A value from outside the game (a save, an import, a settings file) as messages quote it: whole
// when it has at most QUOTED_VALUE_CHARACTERS characters, otherwise its first ones followed by
// "…" and its length, "… (10485760 characters)". A damaged value of megabytes so makes a log line
// of a few dozen characters. Characters are counted in UTF-8, and the cut never splits one.
inline constexpr std::size_t QUOTED_VALUE_CHARACTERS = 40;

[[nodiscard]] std::string QuotedValue(std::string_view value);

}  // namespace tankyard
