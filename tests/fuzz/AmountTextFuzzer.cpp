// Amounts in their saved text form and their display form. Oracles: a text that parses, written
// and parsed again, gives the same amount truncated to hundredths; the display reader agrees
// with the plain reader on plain text; an amount made from random bytes is written in the plain
// form and reads back, and its display form reads back within the form's rounding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "numbers/BigNumber.h"
#include "numbers/FormatError.h"
#include "numbers/MathUtils.h"

namespace tankyard::fuzz {
namespace {

const BigInteger& Hundredth() {
    static const BigInteger hundredth = BigNumber::PRECISION() / 100;
    return hundredth;
}

// What the text form keeps of an amount: whole hundredths, truncated toward zero.
BigNumber TruncatedToHundredths(const BigNumber& amount) {
    BigInteger stored;
    mpz_tdiv_q(stored.get_mpz_t(), amount.Value().get_mpz_t(), Hundredth().get_mpz_t());
    stored *= Hundredth();
    return BigNumber(stored, IgnorePrecision::Yes);
}

// "-"? digits without a leading zero, then "." and one or two digits without a trailing zero;
// no sign on "0".
bool IsPlainForm(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        if (text == "0") {
            return false;
        }
    }
    const std::string_view whole = text.substr(0, text.find('.'));
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) {
        return false;
    }
    for (const char c : whole) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    if (whole.size() == text.size()) {
        return true;
    }
    const std::string_view fraction = text.substr(whole.size() + 1);
    return (fraction.size() == 1 || fraction.size() == 2) && IsDigit(fraction.front()) &&
           IsDigit(fraction.back()) && fraction.back() != '0';
}

void CheckWrittenForm(const BigNumber& amount) {
    const std::string text = amount.ToString();
    Check(IsPlainForm(text), "ToString gives the plain form, got \"" + text + "\"");
    const BigNumber back = BigNumber::Parse(text);
    Check(back == TruncatedToHundredths(amount),
          "Parse(ToString(x)) is x truncated to hundredths for \"" + text + "\"");
    Check(back.ToString() == text, "ToString(Parse(ToString(x))) is ToString(x): " + text);
}

void CheckParsedText(std::string_view text) {
    BigNumber amount;
    try {
        amount = BigNumber::Parse(text);
    } catch (const FormatError&) {
        return;
    }
    CheckWrittenForm(amount);
    // Pieces after the second "." are ignored, so only text without suffix letters is plain.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        Check(MathUtils::DePrefixBigNumber(text) == amount,
              "the display reader reads plain text as Parse does");
    }
}

// The display form keeps two decimals of its suffix's unit and may show the next unit up
// ("0.99K" for 999), so it reads back at most about one percent below the amount.
void CheckDisplayForm(const BigNumber& amount) {
    const BigNumber magnitude = amount < BigNumber::ZERO() ? BigNumber::ZERO() - amount : amount;
    const std::string display = MathUtils::PrefixBigNumber(magnitude);
    const BigNumber back = MathUtils::DePrefixBigNumber(display);
    Check(back <= magnitude, "the display form " + display + " reads back no larger");
    const BigNumber lost = magnitude - back;
    Check(lost * 50 <= magnitude || lost < BigNumber::Parse("0.01"),
          "the display form " + display + " reads back within two percent");
}

// A stored integer of up to 40 bytes with a sign, from the input's first bytes.
BigNumber AmountFrom(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return BigNumber::ZERO();
    }
    const std::size_t length = std::min<std::size_t>(size - 1, data[0] % 41);
    BigInteger stored;
    mpz_import(stored.get_mpz_t(), length, 1, 1, 0, 0, data + 1);
    if ((data[0] & 0x80) != 0) {
        mpz_neg(stored.get_mpz_t(), stored.get_mpz_t());
    }
    return BigNumber(stored, IgnorePrecision::Yes);
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tankyard::fuzz;
    CheckParsedText(AsText(data, size));
    const tankyard::BigNumber amount = AmountFrom(data, size);
    CheckWrittenForm(amount);
    CheckDisplayForm(amount);
    return 0;
}
