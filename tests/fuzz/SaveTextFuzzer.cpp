// The save's text forms of ints, times, durations, bools and int lists. Oracles: each reader
// agrees with an independent reading of the documented form (blanks, an optional sign, digits,
// blanks; "-" only where the kind can be negative) on what it accepts and on the value, and a
// value it accepts, written and read again, is the same.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "numbers/BigInteger.h"
#include "numbers/Timestamp.h"
#include "persistence/SaveText.h"

namespace tankyard::fuzz {
namespace {

// Whether a kind's text may start with "-": the unsigned kinds never do, not even for "-0".
enum class Minus : bool { Refused, Allowed };

// The value of a whole integer in the documented form, or none; the range is not checked here.
std::optional<BigInteger> DocumentedInteger(std::string_view text, Minus minus) {
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative && minus == Minus::Refused) {
        return std::nullopt;
    }
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
    }
    BigInteger value(std::string(text), 10);
    return negative ? BigInteger(-value) : value;
}

// A reader of whole numbers that accepts the documented form from `minimum` to `maximum`.
struct IntegerReader {
    std::string_view kind;
    std::int64_t (*read)(std::string_view text);
    std::int64_t minimum;
    std::int64_t maximum;
    Minus minus = Minus::Allowed;
};

template <typename T>
constexpr std::int64_t Lowest() {
    return static_cast<std::int64_t>(std::numeric_limits<T>::min());
}
template <typename T>
constexpr std::int64_t Highest() {
    return static_cast<std::int64_t>(std::numeric_limits<T>::max());
}

const IntegerReader INTEGER_READERS[] = {
        {"ParseInt", [](std::string_view t) -> std::int64_t { return SaveText::ParseInt(t); },
         Lowest<int>(), Highest<int>()},
        {"ParseInt64", SaveText::ParseInt64, Lowest<std::int64_t>(), Highest<std::int64_t>()},
        {"ParseUnsigned",
         [](std::string_view t) -> std::int64_t { return SaveText::ParseUnsigned(t); }, 0,
         Highest<unsigned>(), Minus::Refused},
        {"ParseByte", [](std::string_view t) -> std::int64_t { return SaveText::ParseByte(t); }, 0,
         255, Minus::Refused},
        {"ParseCount", [](std::string_view t) -> std::int64_t { return SaveText::ParseCount(t); },
         0, Highest<int>()},
        {"ParseTime",
         [](std::string_view t) -> std::int64_t { return SaveText::ParseTime(t).Ticks(); },
         Timestamp::MIN_TICKS, Timestamp::MAX_TICKS},
        {"ParseDuration",
         [](std::string_view t) -> std::int64_t { return SaveText::ParseDuration(t).count(); },
         Lowest<std::int64_t>(), Highest<std::int64_t>()},
        {"ParseNonNegativeDuration",
         [](std::string_view t) -> std::int64_t {
             return SaveText::ParseNonNegativeDuration(t).count();
         },
         0, Highest<std::int64_t>()},
};

std::optional<std::int64_t> TryRead(const IntegerReader& reader, std::string_view text) {
    try {
        return reader.read(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void CheckIntegerReader(const IntegerReader& reader, std::string_view text) {
    const auto read = TryRead(reader, text);
    const auto documented = DocumentedInteger(text, reader.minus);
    const bool inRange = documented && *documented >= ToBigInteger(reader.minimum) &&
                         *documented <= ToBigInteger(reader.maximum);
    const std::string what = std::string(reader.kind) + " of \"" + std::string(text) + "\"";
    Check(read.has_value() == inRange,
          "the reader accepts exactly the documented form in its range: " + what);
    if (!read) {
        return;
    }
    Check(ToBigInteger(*read) == *documented, "the reader gives the documented value: " + what);
    Check(TryRead(reader, SaveText::IntText(*read)) == read, "written and read again: " + what);
}

void CheckBool(std::string_view text) {
    bool value = false;
    if (!SaveText::TryParse(text, SaveText::ParseBool, value)) {
        return;
    }
    Check(SaveText::ParseBool(SaveText::BoolText(value)) == value, "a bool reads back");
}

void CheckIntList(std::string_view text) {
    std::vector<int> values;
    if (!SaveText::TryParse(text, SaveText::ParseIntList, values)) {
        return;
    }
    std::string written;
    for (std::size_t i = 0; i < values.size(); ++i) {
        written += i == 0 ? "" : ",";
        SaveText::AppendInt(written, values[i]);
    }
    Check(SaveText::Split(text, ',').size() == values.size() || text.empty(),
          "an int list has one value per piece");
    Check(SaveText::ParseIntList(written) == values, "an int list reads back");
}

void CheckReaders(std::string_view text) {
    for (const IntegerReader& reader : INTEGER_READERS) {
        CheckIntegerReader(reader, text);
    }
    CheckBool(text);
    CheckIntList(text);
}

}  // namespace
}  // namespace tankyard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tankyard::fuzz::CheckReaders(tankyard::fuzz::AsText(data, size));
    return 0;
}
