/*
 * Parses the colour tags again only when a different string is set.
 */
#include "engine/ui/Text.h"

namespace tankyard::engine {

void Text::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    rich_ = RichText::Parse(text_);
}

}  // namespace tankyard::engine
