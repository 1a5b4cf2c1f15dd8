#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tankyard {

// SHA-256 digests as 64 lower-case hexadecimal digits, the form the catalogue uses. A hasher
// takes the bytes piece by piece, so a download is hashed as it arrives.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::span<const uint8_t> bytes);
    // The digest of every byte given so far. The hasher is used up: call it once.
    std::string HexDigest();

    static std::string Hex(std::span<const uint8_t> bytes);
    // True for exactly 64 lower-case hexadecimal digits.
    static bool IsHexDigest(std::string_view text);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace tankyard
