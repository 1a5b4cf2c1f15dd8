/*
 * Turns the text rows of a vehicle into part objects in one forward pass and throws at the first
 * row that breaks a rule. Each finished part is appended to parts_, and a later row's requirements
 * point straight at those objects, so rows can refer only backwards. Rule violations and
 * unreadable amounts go through Reject, which adds the vehicle and part to the message.
 */
#include "design/PartTable.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/ScientificAmount.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

// Strips spaces only, not tabs. Text that is blank throughout comes back empty, which
// ScientificAmount then refuses.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads a table row by row, so that a requirement can refer to the parts already made.
class PartTableLoader {
public:
    PartTableLoader(std::string_view vehicleName, std::span<const PartRow> rows)
        : vehicleName_(vehicleName), rows_(rows) {}

    // Callable only on an rvalue because it gives parts_ away; the loader is used up afterwards.
    VehicleGameDesign::OwnedParts Load() && {
        for (std::size_t position = 0; position < rows_.size(); ++position) {
            const PartRow& row = rows_[position];
            // RequiredPart finds a part at index id - 1, which works only while ids match
            // positions.
            if (row.id != static_cast<int32_t>(position + 1)) {
                Reject(row, "stands in row " + std::to_string(position + 1) +
                                    "; the rows must be in id order");
            }
            // Appended after loading, so the row being read never sees itself among the earlier
            // parts.
            parts_.push_back(LoadRow(row));
        }
        return std::move(parts_);
    }

private:
    std::unique_ptr<const VehiclePartGameDesign> LoadRow(const PartRow& row) const {
        std::optional<std::string> requirementsText;
        if (row.requirementsText) {
            requirementsText.emplace(*row.requirementsText);
        }
        return std::make_unique<const VehiclePartGameDesign>(
                std::string(row.name), ReadAmount(row, "start", row.start),
                ReadAmount(row, "increment", row.increment),
                ReadAmount(row, "stepIncrease", row.stepIncrease), ReadStep(row),
                ReadAmount(row, "production", row.production), ReadUpgradeCosts(row),
                row.stagesCount, ResolveRequirements(row), std::move(requirementsText));
    }

    BigNumber ReadAmount(const PartRow& row, std::string_view column, std::string_view text) const {
        try {
            return ScientificAmount(text);
        } catch (const std::exception&) {
            // Replaces the parser's error with one that names the column; no return follows
            // because Reject never returns.
            Reject(row, std::string(column) + " " + Quoted(text) + " is not an amount");
        }
    }

    Decimal ReadStep(const PartRow& row) const {
        try {
            return Decimal::Parse(row.step);
        } catch (const std::exception&) {
            Reject(row, "step " + Quoted(row.step) + " is not a decimal number");
        }
    }

    std::vector<BigNumber> ReadUpgradeCosts(const PartRow& row) const {
        std::vector<BigNumber> costs;
        std::string_view rest = row.upgradeCosts;
        // Each pass reads up to the next comma: "100, 500" gives 100, then " 500" trimmed to 500.
        // Empty text or a trailing comma leaves an empty piece that is rejected, so a returned
        // list has at least one price.
        while (true) {
            const std::size_t comma = rest.find(',');
            costs.push_back(ReadAmount(row, "upgrade price", TrimBlanks(rest.substr(0, comma))));
            if (comma == std::string_view::npos) {
                return costs;
            }
            rest.remove_prefix(comma + 1);
        }
    }

    // NONE yields no map at all, while EVERY_EARLIER_PART_COMPLETE in a first row would yield an
    // empty map.
    std::optional<RequirementMap> ResolveRequirements(const PartRow& row) const {
        switch (row.requirements.kind) {
            case PartRequirements::Kind::NONE:
                return std::nullopt;
            case PartRequirements::Kind::LISTED:
                return ListedRequirements(row);
            case PartRequirements::Kind::EVERY_EARLIER_PART_COMPLETE:
                return EarlierPartsAtFullStages();
        }
        return std::nullopt;
    }

    RequirementMap ListedRequirements(const PartRow& row) const {
        RequirementMap requirements;
        for (const PartRequirement& entry : row.requirements.Listed()) {
            const VehiclePartGameDesign& required = RequiredPart(row, entry.partId);
            // Zero and the full count are both accepted; for a part of 1000 stages, 1001 is
            // rejected, since it could never be met.
            if (entry.stages < 0 || entry.stages > required.StagesCount) {
                Reject(row, "requires " + std::to_string(entry.stages) + " stages of part " +
                                    std::to_string(entry.partId) + " " + Quoted(required.Name) +
                                    ", which has " + std::to_string(required.StagesCount));
            }
            requirements.emplace_back(&required, entry.stages);
        }
        return requirements;
    }

    RequirementMap EarlierPartsAtFullStages() const {
        RequirementMap requirements;
        for (const auto& part : parts_) {
            requirements.emplace_back(part.get(), part->StagesCount);
        }
        return requirements;
    }

    const VehiclePartGameDesign& RequiredPart(const PartRow& row, int32_t partId) const {
        if (partId < 1 || partId > static_cast<int32_t>(rows_.size())) {
            Reject(row, "requires part " + std::to_string(partId) + ", which does not exist");
        }
        // Row 3 may name parts 1 and 2, the only ones in parts_ by then. Its own id fails too, and
        // the message takes the name from rows_ because the part is not built yet.
        if (partId >= row.id) {
            Reject(row, "requires part " + std::to_string(partId) + " " +
                                Quoted(rows_[static_cast<std::size_t>(partId - 1)].name) +
                                ", which is not an earlier part");
        }
        return *parts_[static_cast<std::size_t>(partId - 1)];
    }

    [[noreturn]] void Reject(const PartRow& row, const std::string& problem) const {
        throw std::invalid_argument(std::string(vehicleName_) + " part " + std::to_string(row.id) +
                                    " " + Quoted(row.name) + ": " + problem);
    }

    std::string_view vehicleName_;
    std::span<const PartRow> rows_;
    // Requirements keep raw pointers to these parts. Each part is held by its own unique_ptr, so
    // its address survives the container growing and being moved to the caller.
    VehicleGameDesign::OwnedParts parts_;
};

}  // namespace

VehicleGameDesign::OwnedParts LoadPartTable(std::string_view vehicleName,
                                            std::span<const PartRow> rows) {
    return PartTableLoader(vehicleName, rows).Load();
}

}  // namespace tankyard
