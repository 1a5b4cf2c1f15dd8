/*
 * Splits text with colour tags into runs of one colour, plus the same text without the tags that
 * took effect. Parse first cuts the input into tokens, then pairs the tags, and finally walks the
 * tokens with a stack of colours. Pairing needs its own pass, because whether an opening tag
 * counts or is shown as text depends on what follows it.
 */
#include "engine/ui/RichText.h"

#include <cstddef>

namespace tankyard::engine {
namespace {

constexpr std::string_view OPEN_PREFIX = "<color=";
constexpr std::string_view CLOSE_TAG = "</color>";

enum class TokenKind { Text, Open, Close };

// The source is a view into the parsed text and is valid only as long as that text; color is set
// for opening tags alone.
struct Token {
    TokenKind kind;
    std::string_view source;
    std::optional<Color> color;
    bool matched = false;
};

// The colour tag that starts at the front of the text, if it is a well-formed one.
std::optional<Token> TagAtFront(std::string_view text) {
    if (text.starts_with(CLOSE_TAG)) {
        return Token{TokenKind::Close, text.substr(0, CLOSE_TAG.size()), std::nullopt};
    }
    if (!text.starts_with(OPEN_PREFIX)) {
        return std::nullopt;
    }
    const std::size_t end = text.find('>', OPEN_PREFIX.size());
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // A bad colour makes the whole tag ordinary text.
    const auto color = Color::FromHex(text.substr(OPEN_PREFIX.size(), end - OPEN_PREFIX.size()));
    if (!color) {
        return std::nullopt;
    }
    return Token{TokenKind::Open, text.substr(0, end + 1), color};
}

// Loses no characters: the sources joined in order give the input back.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    std::size_t position = 0;
    while ((position = text.find('<', position)) != std::string_view::npos) {
        const auto tag = TagAtFront(text.substr(position));
        if (!tag) {
            // Leaves textStart alone, so a bracket that begins no tag stays in the surrounding
            // text token.
            ++position;
            continue;
        }
        if (position > textStart) {
            tokens.push_back(
                    {TokenKind::Text, text.substr(textStart, position - textStart), std::nullopt});
        }
        tokens.push_back(*tag);
        position += tag->source.size();
        textStart = position;
    }
    if (textStart < text.size()) {
        tokens.push_back({TokenKind::Text, text.substr(textStart), std::nullopt});
    }
    return tokens;
}

// Pairs every closing tag with the nearest open one before it; what stays unpaired is text.
void MatchTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        if (tokens[index].kind == TokenKind::Open) {
            open.push_back(index);
        } else if (tokens[index].kind == TokenKind::Close && !open.empty()) {
            // With two tags open and one closing tag, the inner one is paired and the outer one
            // stays text.
            tokens[open.back()].matched = true;
            tokens[index].matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);

    RichText result;
    // The innermost open colour is last, so closing a nested tag brings back the colour around it.
    std::vector<Color> colors;
    for (const Token& token : tokens) {
        if (token.matched && token.kind == TokenKind::Open) {
            colors.push_back(*token.color);
        } else if (token.matched && token.kind == TokenKind::Close) {
            // Never empty here, since each matched closing tag has its matched opening tag
            // earlier.
            colors.pop_back();
        } else {
            // Unpaired tags land here as well and are shown literally.
            result.Append(token.source,
                          colors.empty() ? std::nullopt : std::optional<Color>(colors.back()));
        }
    }
    return result;
}

void RichText::Append(std::string_view text, const std::optional<Color>& color) {
    plainText_ += text;
    // Joins neighbours of equal colour, including none: an unpaired closing tag between two
    // uncoloured pieces gives three tokens but one run.
    if (!runs_.empty() && runs_.back().color == color) {
        runs_.back().text += text;
        return;
    }
    runs_.push_back({std::string(text), color});
}

}  // namespace tankyard::engine
