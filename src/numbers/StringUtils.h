#pragma once

#include <string>
#include <string_view>

namespace tankyard {

class StringUtils {
public:
    // Replaces the last occurrence of pattern (compared character by character) with replace;
    // text without the pattern comes back unchanged.
    static std::string ReplaceLastOccurrence(std::string_view text, std::string_view pattern,
                                             std::string_view replace) {
        std::string result(text);
        const std::size_t position = result.rfind(pattern);
        if (position == std::string::npos) {
            return result;
        }
        result.replace(position, pattern.size(), replace);
        return result;
    }
};

}  // namespace tankyard
