/*
 * Turns saved text into typed values, and integers back into text. The integer readers share
 * ParseInteger, which trims, parses and throws; times and durations are 64-bit ticks read through
 * it. The stricter readers parse first and then pass the result to CheckRange, so bad text and a
 * bad range give different errors. Nothing is kept between calls except the rule text that Shown
 * builds once.
 */
#include "persistence/SaveText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "numbers/FormatError.h"
#include "numbers/MathUtils.h"
#include "numbers/QuotedValue.h"

namespace tankyard {

namespace {

bool IsBlankChar(char c) {
    // The cast matters: std::isspace is undefined for a negative char, which a byte above 127 is
    // where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlankChar(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankChar(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads a whole integer of type T; a leading "+" is allowed, "-" only for signed types.
template <typename T>
T ParseInteger(std::string_view text, std::string_view kind) {
    // Only this view is narrowed; text stays whole so that the errors quote the value as it was
    // saved.
    std::string_view digits = Trimmed(text);
    // A lone "+" is left in place for from_chars to reject, and the size test ensures that a
    // character follows the sign.
    if (digits.size() > 1 && digits.front() == '+') {
        digits.remove_prefix(1);
        // from_chars takes the "-" that may follow, and "+-5" is no number.
        if (digits.front() == '-') {
            throw FormatError(text);
        }
    }
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Overflow has its own error: "3000000000" read as a 32-bit int ends here, not as a format
    // error.
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range(QuotedValue(text) + " is out of range for " + std::string(kind) +
                                ".");
    }
    // The end test rejects trailing text: "12x" parses as 12 with end at the x. "-5" read as
    // unsigned fails through error, since from_chars takes a minus only for signed types.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw FormatError(text);
    }
    return value;
}

}  // namespace

bool SaveText::IsBlank(std::string_view text) {
    // all_of is true for an empty range, so the empty text counts as blank.
    return std::all_of(text.begin(), text.end(), IsBlankChar);
}

std::vector<std::string_view> SaveText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // There is one piece more than there are separators: "1;" gives "1" and "", and the empty text
    // gives one empty piece. The pieces are views into text and must not outlive its characters.
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int SaveText::ParseInt(std::string_view text) {
    return ParseInteger<int>(text, "a 32-bit int");
}

std::int64_t SaveText::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text, "a 64-bit int");
}

unsigned SaveText::ParseUnsigned(std::string_view text) {
    return ParseInteger<unsigned>(text, "an unsigned int");
}

std::uint8_t SaveText::ParseByte(std::string_view text) {
    // 256 passes this read and fails the test below; a number too big for unsigned already throws
    // in ParseInteger. Both end as std::out_of_range.
    const unsigned value = ParseInteger<unsigned>(text, "a byte");
    if (value > std::numeric_limits<std::uint8_t>::max()) {
        throw std::out_of_range(QuotedValue(text) + " is out of range for a byte.");
    }
    return static_cast<std::uint8_t>(value);
}

bool SaveText::ParseBool(std::string_view text) {
    const std::string_view word = Trimmed(text);
    const auto equalsIgnoringCase = [word](std::string_view expected) {
        // With both ends given, std::equal compares the lengths too, so neither "Tru" nor "Truer"
        // matches.
        return std::equal(word.begin(), word.end(), expected.begin(), expected.end(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    if (equalsIgnoringCase("True")) {
        return true;
    }
    if (equalsIgnoringCase("False")) {
        return false;
    }
    throw std::invalid_argument("Could not parse " + QuotedValue(text) + " into True or False.");
}

Decimal SaveText::ParseDecimal(std::string_view text) {
    return Decimal::Parse(text);
}

Timestamp SaveText::ParseTime(std::string_view text) {
    return Timestamp::FromTicks(ParseInt64(text), TimestampKind::Utc);
}

Duration SaveText::ParseDuration(std::string_view text) {
    return Duration(ParseInt64(text));
}

namespace {

BigNumber Shown(const BigNumber& amount, std::string_view text) {
    static const std::string rule = "an amount stays below 1000" + MathUtils::PREFIXES().back() +
                                    ", the first the display cannot show";
    // Comparing magnitudes holds negative amounts to the same bound as positive ones. The test is
    // strict, so the limit itself is rejected.
    const bool shown = mpz_cmpabs(amount.Value().get_mpz_t(),
                                  MathUtils::DISPLAY_LIMIT().Value().get_mpz_t()) < 0;
    SaveText::CheckRange(shown, text, rule);
    return amount;
}

}  // namespace

BigNumber SaveText::ParseAmount(std::string_view text) {
    return Shown(BigNumber::Parse(text), text);
}

BigNumber SaveText::ParseSuffixedAmount(std::string_view text) {
    return Shown(BigNumber(text), text);
}

Decimal SaveText::ParseNonNegativeDecimal(std::string_view text) {
    const Decimal value = ParseDecimal(text);
    CheckRange(value >= Decimal(0), text, "it must not be negative");
    return value;
}

Duration SaveText::ParseNonNegativeDuration(std::string_view text) {
    const Duration value = ParseDuration(text);
    CheckRange(value >= Duration::zero(), text, "a duration is never negative");
    return value;
}

int SaveText::ParseCount(std::string_view text) {
    const int value = ParseInt(text);
    CheckRange(value >= 0, text, "a count is never negative");
    return value;
}

void SaveText::CheckRange(bool inRange, std::string_view text, std::string_view rule) {
    if (!inRange) {
        throw std::out_of_range(QuotedValue(text) + " is out of range: " + std::string(rule) + ".");
    }
}

std::vector<int> SaveText::ParseIntList(std::string_view text) {
    std::vector<int> values;
    // Split would turn the empty text into one empty piece, which ParseInt rejects, so the empty
    // list needs its own path. Blanks alone, or a gap as in "1,,2", still throw.
    if (text.empty()) {
        return values;
    }
    for (const std::string_view piece : Split(text, ',')) {
        values.push_back(ParseInt(piece));
    }
    return values;
}

void SaveText::AppendInt(std::string& text, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error needs no test. It writes no terminating null, so result.ptr marks the
    // end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    text.append(buffer, result.ptr);
}

std::string SaveText::IntText(std::int64_t value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

}  // namespace tankyard
