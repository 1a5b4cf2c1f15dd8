#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <utility>
#include <vector>

namespace tankyard::engine {

// A text label. Its text may hold colour tags (see RichText); the drawer gets the coloured runs,
// tests and tools read PlainText(). Text that does not fit its rectangle is not wrapped or cut
// here; the drawer decides, breaking lines between words where WordWrap is set.
class Text : public Graphic {
public:
    // The text as set, tags included. (Named GetText because a member cannot share the class's
    // name.)
    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] const std::string& PlainText() const { return rich_.PlainText(); }
    [[nodiscard]] const std::vector<TextRun>& Runs() const { return rich_.Runs(); }

    [[nodiscard]] float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    [[nodiscard]] Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    // For messages of any length: lines break between words to fit the width. Without it a
    // label keeps its lines and shrinks to fit.
    [[nodiscard]] bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { wordWrap_ = wrap; }

private:
    std::string text_;
    RichText rich_;
    float fontSize_ = 14.0f;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wordWrap_ = false;
};

}  // namespace tankyard::engine
