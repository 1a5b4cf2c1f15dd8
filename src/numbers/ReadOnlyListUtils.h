#pragma once

#include <iterator>
#include <memory>
#include <ranges>

namespace tankyard {

class ReadOnlyListUtils {
public:
    // The position of the element that is the very object elementToFind (same address), or -1.
    // An equal but distinct element does not count: shop rows use this to tell which entry of a
    // design table they hold, and two entries may have equal contents.
    template <std::ranges::forward_range List>
    static int IndexOfRef(const List& list, const std::ranges::range_value_t<List>& elementToFind) {
        int index = 0;
        for (const auto& element : list) {
            if (std::addressof(element) == std::addressof(elementToFind)) {
                return index;
            }
            ++index;
        }
        return -1;
    }

    // Same as above for a held pointer to an entry; a null pointer is never found.
    template <std::ranges::forward_range List>
    static int IndexOfRef(const List& list, const std::ranges::range_value_t<List>* elementToFind) {
        if (elementToFind == nullptr) {
            return -1;
        }
        return IndexOfRef(list, *elementToFind);
    }
};

}  // namespace tankyard
