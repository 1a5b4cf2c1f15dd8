#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tankyard::fuzz {

// An oracle that does not hold: the line names what was expected, and the abort makes
// libFuzzer keep the input as a crash file.
[[noreturn]] inline void Fail(std::string_view expectation) {
    std::fprintf(stderr, "oracle failed: %.*s\n", static_cast<int>(expectation.size()),
                 expectation.data());
    std::abort();
}

inline void Check(bool holds, std::string_view expectation) {
    if (!holds) {
        Fail(expectation);
    }
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The blanks the number readers skip around a value.
inline bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads the input from the front: fixed-size numbers first, the rest as text.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Take() {
        T value{};
        for (std::size_t i = 0; i < sizeof(T) && position_ < size_; ++i) {
            value = static_cast<T>(value | static_cast<T>(T(data_[position_++]) << (8 * i)));
        }
        return value;
    }

    std::string_view Rest() {
        const std::string_view rest = AsText(data_ + position_, size_ - position_);
        position_ = size_;
        return rest;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace tankyard::fuzz
