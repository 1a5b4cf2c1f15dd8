#include "numbers/MathUtils.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace tankyard {

namespace {

constexpr std::size_t SINGLE_LETTER_PREFIX_COUNT = 4;
constexpr int LETTER_COUNT = 26;

std::array<std::string, MathUtils::PREFIX_COUNT> BuildPrefixes() {
    std::array<std::string, MathUtils::PREFIX_COUNT> prefixes = {"K", "M", "B", "T"};
    std::size_t index = SINGLE_LETTER_PREFIX_COUNT;
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (char second = 'A'; second <= 'Z'; ++second) {
            prefixes[index++] = std::string{first, second};
        }
    }
    return prefixes;
}

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The index of the suffix the text ends with, preferring a two-letter suffix over the single
// letter it ends in, or -1. Equivalent to testing every suffix from the last entry down.
int SuffixIndex(std::string_view text) {
    if (text.size() >= 2 && IsCapital(text[text.size() - 2]) && IsCapital(text.back())) {
        return static_cast<int>(SINGLE_LETTER_PREFIX_COUNT) +
               (text[text.size() - 2] - 'A') * LETTER_COUNT + (text.back() - 'A');
    }
    const auto& prefixes = MathUtils::PREFIXES();
    for (std::size_t i = 0; i < SINGLE_LETTER_PREFIX_COUNT; ++i) {
        if (text.ends_with(prefixes[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

BigInteger PowerOfThousand(unsigned exponent) {
    BigInteger result;
    mpz_ui_pow_ui(result.get_mpz_t(), 1000, exponent);
    return result;
}

// The suffix index for an amount from its base-1000 logarithm: rounded half to even to two
// decimals in Decimal arithmetic, truncated, minus one, and capped at the last suffix.
int PrefixIndex(const BigNumber& number) {
    const Decimal logarithm = Decimal::FromDouble(BigNumber::Log1000(number));
    const Decimal rounded = (logarithm * MathUtils::PRECISION).Round(0) / MathUtils::PRECISION;
    const int index = static_cast<int>(rounded) - 1;
    return std::min(index, static_cast<int>(MathUtils::PREFIX_COUNT) - 1);
}

// For suffix i, the divisor that turns a stored value into hundredths of the suffix's unit:
// 10^19 (the stored scale) times 1000^(i+1), over 100.
const std::vector<BigInteger>& HundredthDivisors() {
    static const std::vector<BigInteger> divisors = [] {
        constexpr unsigned HUNDREDTHS_PER_THOUSAND_OF_STORED = 20;
        std::vector<BigInteger> table(MathUtils::PREFIX_COUNT);
        mpz_ui_pow_ui(table[0].get_mpz_t(), 10, HUNDREDTHS_PER_THOUSAND_OF_STORED);
        for (std::size_t i = 1; i < table.size(); ++i) {
            mpz_mul_ui(table[i].get_mpz_t(), table[i - 1].get_mpz_t(), 1000);
        }
        return table;
    }();
    return divisors;
}

// A count of hundredths in the plain text form of the amount it stands for, as BigNumber's
// ToString writes it: at most two decimals, no trailing zero, "0" for nothing.
std::string HundredthsText(unsigned long hundredths) {
    std::string text = std::to_string(hundredths / 100);
    const unsigned long fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

// The amount divided by the suffix's factor and truncated to hundredths, in the text form. The
// same as taking the integer part of amount * 100 / 1000^(index+1) and showing it divided by 100,
// with the two divisions done as one.
std::string PositivePrefixed(const BigNumber& number) {
    constexpr unsigned long STORED_PER_HUNDREDTH = 100000000000000000UL;
    const int index = PrefixIndex(number);
    if (index < 0) {
        return number.ToString();
    }
    const auto suffix = static_cast<std::size_t>(index);
    BigInteger shown;
    mpz_tdiv_q(shown.get_mpz_t(), number.Value().get_mpz_t(),
               HundredthDivisors()[suffix].get_mpz_t());
    std::string text;
    if (mpz_fits_ulong_p(shown.get_mpz_t()) != 0) {
        text = HundredthsText(mpz_get_ui(shown.get_mpz_t()));
    } else {
        mpz_mul_ui(shown.get_mpz_t(), shown.get_mpz_t(), STORED_PER_HUNDREDTH);
        text = BigNumber(std::move(shown), IgnorePrecision::Yes).ToString();
    }
    text += MathUtils::PREFIXES()[suffix];
    return text;
}

void AppendPart(std::string& text, std::int64_t amount, std::string_view unit,
                std::string_view separator) {
    if (amount > 0) {
        text += std::to_string(amount);
        text += unit;
        text += separator;
    }
}

std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

const std::array<std::string, MathUtils::PREFIX_COUNT>& MathUtils::PREFIXES() {
    static const std::array<std::string, PREFIX_COUNT> prefixes = BuildPrefixes();
    return prefixes;
}

const BigNumber& MathUtils::DISPLAY_LIMIT() {
    static const BigNumber limit(PowerOfThousand(PREFIX_COUNT + 1));
    return limit;
}

std::string MathUtils::PrefixBigNumber(const BigNumber& number) {
    const int sign = sgn(number.Value());
    if (sign == 0) {
        return number.ToString();
    }
    if (sign < 0) {
        const std::string magnitude =
                PositivePrefixed(BigNumber(BigInteger(-number.Value()), IgnorePrecision::Yes));
        // An amount that shows as 0 has no sign, as in the plain text form.
        if (magnitude == "0") {
            return magnitude;
        }
        std::string text = "-";
        text += magnitude;
        return text;
    }
    return PositivePrefixed(number);
}

BigNumber MathUtils::DePrefixBigNumber(std::string_view number) {
    const int index = SuffixIndex(number);
    if (index < 0) {
        return BigNumber::Parse(number);
    }
    const std::string_view suffix = PREFIXES()[static_cast<std::size_t>(index)];
    const std::string_view amount = number.substr(0, number.size() - suffix.size());
    return BigNumber::Parse(amount) * PowerOfThousand(static_cast<unsigned>(index) + 1);
}

std::string MathUtils::FormatTime(Duration time, TimeUnitNames unitNames) {
    const bool full = unitNames == TimeUnitNames::Full;
    const auto hours = std::chrono::floor<std::chrono::hours>(time);
    const auto minutes =
            std::chrono::duration_cast<std::chrono::minutes>(time % std::chrono::hours(1));
    const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(time % std::chrono::minutes(1));
    std::string text;
    AppendPart(text, hours.count(), full ? " hours" : "h", " ");
    AppendPart(text, minutes.count(), full ? " minutes" : "m", " ");
    AppendPart(text, seconds.count(), full ? " seconds" : "s", "");
    return std::string(TrimmedBlanks(text));
}

}  // namespace tankyard
