#pragma once

#include "engine/ui/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tankyard::engine {

// A piece of text drawn in one colour. Without a colour of its own a run takes the colour of its
// text widget.
struct TextRun {
    std::string text;
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

// Text with colour tags split into runs. "<color=#rrggbb>" or "<color=#rrggbbaa>" opens a run
// that the next matching "</color>" closes; tags nest. Anything else that looks like a tag (an
// unknown or malformed tag, a closing tag without an opening one, an opening tag never closed)
// is ordinary text and shown as written.
class RichText {
public:
    static RichText Parse(std::string_view text);

    // The runs in reading order; neighbouring runs of one colour are merged, empty runs dropped.
    [[nodiscard]] const std::vector<TextRun>& Runs() const { return runs_; }
    // The text as the player reads it, without the tags that were applied.
    [[nodiscard]] const std::string& PlainText() const { return plainText_; }

private:
    void Append(std::string_view text, const std::optional<Color>& color);

    std::vector<TextRun> runs_;
    std::string plainText_;
};

}  // namespace tankyard::engine
