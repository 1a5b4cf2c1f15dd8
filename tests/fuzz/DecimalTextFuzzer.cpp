// Decimal's plain text form. Oracles: the reader accepts exactly the documented grammar (blanks,
// an optional sign, digits with at most one ".", blanks) unless the magnitude is beyond the
// range; what it accepts, written and read again, is the same value with the same scale; a
// Decimal made from random parts is written and reads back identical.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "numbers/Decimal.h"
#include "numbers/FormatError.h"

namespace tankyard::fuzz {
namespace {

bool MatchesGrammar(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') || text.starts_with('-')) {
        text.remove_prefix(1);
    }
    bool digit = false;
    bool point = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

bool Identical(const Decimal& a, const Decimal& b) {
    return a.CoefficientLow() == b.CoefficientLow() && a.CoefficientHigh() == b.CoefficientHigh() &&
           a.Scale() == b.Scale() && a.IsNegative() == b.IsNegative();
}

void CheckWrittenForm(const Decimal& value) {
    const std::string text = value.ToString();
    Check(MatchesGrammar(text) && Trimmed(text) == text && !text.starts_with('+'),
          "ToString gives the plain form, got \"" + text + "\"");
    Check(Identical(Decimal::Parse(text), value), "Parse(ToString(x)) is x itself: " + text);
}

void CheckParsedText(std::string_view text) {
    Decimal value;
    try {
        value = Decimal::Parse(text);
    } catch (const FormatError&) {
        Check(!MatchesGrammar(text), "Parse accepts text of the grammar");
        return;
    } catch (const std::overflow_error&) {
        Check(MatchesGrammar(text), "only text of the grammar overflows");
        return;
    }
    Check(MatchesGrammar(text), "Parse accepts only text of the grammar");
    CheckWrittenForm(value);
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard::fuzz;
    CheckParsedText(AsText(data, size));
    InputReader input(data, size);
    const auto low = input.Take<std::uint64_t>();
    const auto high = input.Take<std::uint32_t>();
    const auto scaleAndSign = input.Take<std::uint8_t>();
    CheckWrittenForm(tankyard::Decimal::FromParts(
            low, high, scaleAndSign % (tankyard::Decimal::MAX_SCALE + 1),
            (scaleAndSign & 0x80) != 0 ? tankyard::Decimal::Sign::Negative
                                       : tankyard::Decimal::Sign::Positive));
    return 0;
}
