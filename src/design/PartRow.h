#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace tankyard {

// One entry of a part's requirements: an earlier part of the same vehicle, by id, and how many of
// its stages must be built first.
struct PartRequirement {
    int32_t partId;
    int32_t stages;
};

// The requirements column of a part row. A vehicle's first part has none (no requirement map and
// an empty text), its last part needs every earlier part complete, the others list a few earlier
// parts. Built with NoRequirements(), Needs() and EveryEarlierPartComplete().
struct PartRequirements {
    enum class Kind { NONE, LISTED, EVERY_EARLIER_PART_COMPLETE };

    // Enough for any part the designers have drawn up; the tables list at most three.
    static constexpr std::size_t MAX_LISTED = 8;

    Kind kind = Kind::NONE;
    std::array<PartRequirement, MAX_LISTED> listed{};
    std::size_t listedCount = 0;

    constexpr std::span<const PartRequirement> Listed() const {
        return {listed.data(), listedCount};
    }
};

constexpr PartRequirements NoRequirements() {
    return {};
}

// The entries in the order the requirement text shows them. More than MAX_LISTED entries throw,
// which stops the build of a constexpr table.
constexpr PartRequirements Needs(std::initializer_list<PartRequirement> entries) {
    if (entries.size() > PartRequirements::MAX_LISTED) {
        throw std::length_error("A part row lists more requirements than MAX_LISTED");
    }
    PartRequirements requirements{.kind = PartRequirements::Kind::LISTED};
    for (const PartRequirement& entry : entries) {
        requirements.listed[requirements.listedCount++] = entry;
    }
    return requirements;
}

// Every earlier part of the vehicle, in id order, at its full stage count.
constexpr PartRequirements EveryEarlierPartComplete() {
    return {.kind = PartRequirements::Kind::EVERY_EARLIER_PART_COMPLETE};
}

// One row of a vehicle's part table, in the columns the designers write their tables in. Amounts
// are exact texts ("7.5", "1.5e4"), so a row holds what the designers wrote, digit for digit;
// LoadPartTable reads them.
struct PartRow {
    // The part's 1-based position in the table.
    int32_t id;
    std::string_view name;
    // The inputs of the stage-price rule (VehiclePartGameDesign::CalculateBuildCosts).
    std::string_view start;
    std::string_view increment;
    std::string_view stepIncrease;
    std::string_view step;
    // Of one built stage.
    std::string_view production;
    int32_t stagesCount;
    // One price per upgrade level, separated by commas: "100, 500, 1500, 5000, 1.5e4".
    std::string_view upgradeCosts;
    PartRequirements requirements;
    // Shown instead of the text composed from the requirements.
    std::optional<std::string_view> requirementsText = std::nullopt;
};

}  // namespace tankyard
