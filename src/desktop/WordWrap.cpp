#include "desktop/WordWrap.h"

#include <utility>

namespace tankyard {
namespace {

// A word or a run of spaces, in the colour of the piece it came from.
struct Token {
    std::string text;
    std::uint32_t color;
    bool isSpace;
};

std::vector<Token> Tokenize(const TextLine& line) {
    std::vector<Token> tokens;
    for (const TextPiece& piece : line) {
        std::size_t start = 0;
        while (start < piece.text.size()) {
            const bool isSpace = piece.text[start] == ' ';
            std::size_t end = start;
            while (end < piece.text.size() && (piece.text[end] == ' ') == isSpace) {
                ++end;
            }
            tokens.push_back({piece.text.substr(start, end - start), piece.color, isSpace});
            start = end;
        }
    }
    return tokens;
}

void Append(TextLine& line, const Token& token) {
    if (!line.empty() && line.back().color == token.color) {
        line.back().text += token.text;
        return;
    }
    line.push_back({token.text, token.color});
}

// Lays one line's tokens out on as many lines as it takes. A line breaks only where the text
// has a space, so a word split into pieces of two colours stays whole.
void WrapLine(const TextLine& line, float width, const MeasureText& measure,
              std::vector<TextLine>& wrapped) {
    wrapped.emplace_back();
    float lineWidth = 0.0f;
    const std::vector<Token> tokens = Tokenize(line);
    const Token* spaces = nullptr;
    for (const Token& token : tokens) {
        if (token.isSpace) {
            spaces = &token;
            continue;
        }
        const float spacesWidth = spaces != nullptr ? measure(spaces->text) : 0.0f;
        const float wordWidth = measure(token.text);
        if (spaces != nullptr && !wrapped.back().empty() &&
            lineWidth + spacesWidth + wordWidth > width) {
            wrapped.emplace_back();
            lineWidth = 0.0f;
        } else if (spaces != nullptr) {
            Append(wrapped.back(), *spaces);
            lineWidth += spacesWidth;
        }
        Append(wrapped.back(), token);
        lineWidth += wordWidth;
        spaces = nullptr;
    }
    if (spaces != nullptr) {
        Append(wrapped.back(), *spaces);
    }
}

}  // namespace

std::vector<TextLine> WrapLines(const std::vector<TextLine>& lines, float width,
                                const MeasureText& measure) {
    std::vector<TextLine> wrapped;
    for (const TextLine& line : lines) {
        WrapLine(line, width, measure, wrapped);
    }
    return wrapped;
}

}  // namespace tankyard
