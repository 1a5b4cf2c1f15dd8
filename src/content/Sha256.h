#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tankyard {

// SHA-256 digests as 64 lower-case hexadecimal digits, the form the catalogue uses.
class Sha256 {
public:
    Sha256() = delete;

    static std::string Hex(std::span<const uint8_t> bytes);
};

}  // namespace tankyard
