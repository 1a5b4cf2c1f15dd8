#include "content/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace tankyard {

std::string Sha256::Hex(std::span<const uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
        1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(DIGITS[digest[i] >> 4]);
        hex.push_back(DIGITS[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace tankyard
