/*
 * Splits a GLB file into parsed JSON and raw binary bytes and writes both back with freshly
 * computed lengths. Open expects a well-formed file with a JSON chunk followed by a binary one,
 * and checks nothing.
 */
#include "GlbSurgery.h"

#include <cstring>
#include <string>

namespace tankyard {
namespace {

// Copies the bytes because the offset need not be aligned; they are read in the machine's own
// order, so it has to be little-endian.
uint32_t Read32(const std::vector<uint8_t>& bytes, std::size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

void Write32(std::vector<uint8_t>& bytes, uint32_t value) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof(value));
}

}  // namespace

GlbSurgery GlbSurgery::Open(const std::vector<uint8_t>& glb) {
    const uint32_t jsonLength = Read32(glb, 12);
    const auto jsonStart = glb.begin() + 20;
    GlbSurgery surgery;
    surgery.json = nlohmann::json::parse(jsonStart, jsonStart + jsonLength);
    // Skips the 8-byte header of the binary chunk, whose padding stays in the data.
    const std::size_t binStart = 20 + jsonLength + 8;
    surgery.binary.assign(glb.begin() + static_cast<std::ptrdiff_t>(binStart), glb.end());
    return surgery;
}

std::vector<uint8_t> GlbSurgery::Close() const {
    return CloseWithText(json.dump());
}

std::vector<uint8_t> GlbSurgery::CloseWithText(std::string text) const {
    // Pads with spaces to a multiple of four, which JSON ignores: 5 becomes 8, and 8 stays 8.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    std::vector<uint8_t> glb;
    Write32(glb, 0x46546C67);
    Write32(glb, 2);
    Write32(glb, static_cast<uint32_t>(12 + 8 + text.size() + 8 + binary.size()));
    Write32(glb, static_cast<uint32_t>(text.size()));
    Write32(glb, 0x4E4F534A);
    glb.insert(glb.end(), text.begin(), text.end());
    Write32(glb, static_cast<uint32_t>(binary.size()));
    Write32(glb, 0x004E4942);
    glb.insert(glb.end(), binary.begin(), binary.end());
    return glb;
}

}  // namespace tankyard
