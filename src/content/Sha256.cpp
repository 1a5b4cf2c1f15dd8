/*
 * Computes SHA-256 with OpenSSL's EVP interface and returns it as lowercase hex. Update may be
 * called repeatedly to feed data in pieces, and HexDigest then closes the calculation; Hex does
 * both for a single buffer. A failing OpenSSL call becomes a std::runtime_error.
 */
#include "content/Sha256.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tankyard {

struct Sha256::Context {
    Context() : digest(EVP_MD_CTX_new()) {
        if (digest == nullptr || EVP_DigestInit_ex(digest, EVP_sha256(), nullptr) != 1) {
            // The destructor does not run when a constructor throws, so the context is freed here;
            // freeing null does nothing.
            EVP_MD_CTX_free(digest);
            throw std::runtime_error("SHA-256 digest could not start");
        }
    }
    ~Context() { EVP_MD_CTX_free(digest); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EVP_MD_CTX* digest;
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {}

Sha256::~Sha256() = default;

void Sha256::Update(std::span<const uint8_t> bytes) {
    if (EVP_DigestUpdate(context_->digest, bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
}

// Finalising ends the digest, so call this once, after the last Update.
std::string Sha256::HexDigest() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_->digest, digest.data(), &length) != 1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: the byte 0xaf becomes "af".
        hex.push_back(DIGITS[digest[i] >> 4]);
        hex.push_back(DIGITS[digest[i] & 0x0f]);
    }
    return hex;
}

std::string Sha256::Hex(std::span<const uint8_t> bytes) {
    Sha256 hasher;
    hasher.Update(bytes);
    return hasher.HexDigest();
}

// The 32 digest bytes take 64 digits. Uppercase is refused, matching what HexDigest writes, so
// digests can be compared as plain strings.
bool Sha256::IsHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace tankyard
