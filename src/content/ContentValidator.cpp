/*
 * Compares content with a vehicle's design and collects each mismatch as one line of text, so that
 * a single run reports as much as it can. ValidateDirectory reads the catalogue and hands each
 * design vehicle's file to ValidatePackageBytes, which compares size and hash, parses the bytes
 * and passes the package to ValidatePackage. That runs a PackageChecker, which looks at the root
 * and the part ids and then walks down the tree of each part. A ContentFormatError becomes a
 * problem line at the level where it is caught.
 */
#include "content/ContentValidator.h"

#include <fstream>
#include <set>
#include <sstream>

#include "content/ContentFormat.h"
#include "content/ContentFormatError.h"
#include "content/ContentPackageLoader.h"
#include "content/Sha256.h"
#include "design/GameDesign.h"

namespace tankyard {
namespace {

// Keeps references to the package and the design, so both must outlive it, and gathers the lines
// in problems_. Node, mesh and material indices found in the package are used without a range
// check, so the package must already be consistent in itself.
class PackageChecker {
public:
    PackageChecker(const ContentPackage& package, const VehicleGameDesign& design)
        : package_(package), design_(design) {}

    // A wrong root name or vehicle type does not end the check; the ids and parts are still looked
    // at.
    std::vector<std::string> Check() {
        if (package_.nodes[package_.root].name != ContentFormat::ROOT_NODE_NAME) {
            problems_.push_back("root node is named \"" + package_.nodes[package_.root].name +
                                "\", expected \"Vehicle\"");
        }
        if (package_.vehicleType != design_.VehicleType()) {
            problems_.push_back("package holds the vehicle type " +
                                std::string(VehicleTypeName(package_.vehicleType)) + ", expected " +
                                std::string(VehicleTypeName(design_.VehicleType())));
        }
        CheckIds();
        // At this level a node is compared with its own part, so its id always matches; the
        // expected id matters for the sub-parts beneath it.
        for (std::size_t node : package_.PartNodes()) {
            CheckPart(node, *package_.nodes[node].part);
        }
        // Moves the lines out of the member, so a checker is good for one call.
        return std::move(problems_);
    }

private:
    // Ids count from 1 and the design's list from 0, so id 3 takes its name from parts[2]. An id
    // outside the list gets the bare number, because parts with such ids are still checked and
    // need a label.
    std::string PartLabel(int32_t id) const {
        const auto& parts = design_.Parts();
        const bool known = id >= 1 && static_cast<std::size_t>(id) <= parts.size();
        return "part " + std::to_string(id) +
               (known ? " (" + parts[static_cast<std::size_t>(id - 1)]->Name + ")" : "");
    }

    // With a design of three parts and the package ids 1, 2, 2 and 5, the lines say that part 2
    // appears more than once, that id 5 is out of the range 1..3 and that part 3 is missing.
    void CheckIds() {
        // A package without parts gets this one line instead of a missing line for each part of
        // the design.
        if (package_.PartNodes().empty()) {
            problems_.push_back("package has no parts");
            return;
        }
        const int32_t count = static_cast<int32_t>(design_.Parts().size());
        std::set<int32_t> seen;
        for (std::size_t node : package_.PartNodes()) {
            const int32_t id = package_.nodes[node].part->id;
            if (id < 1 || id > count) {
                problems_.push_back("part id " + std::to_string(id) + " is out of the range 1.." +
                                    std::to_string(count));
            } else if (!seen.insert(id).second) {
                problems_.push_back(PartLabel(id) + " appears more than once");
            }
        }
        for (int32_t id = 1; id <= count; ++id) {
            if (!seen.contains(id)) {
                problems_.push_back(PartLabel(id) + " is missing");
            }
        }
    }

    // Walks a part's tree by recursion. The expected part is handed down unchanged, so a sub-part
    // at any depth must carry the id of the part at the top.
    void CheckPart(std::size_t index, const ContentPart& expected) {
        const ContentNode& node = package_.nodes[index];
        const ContentPart& part = *node.part;
        const std::string label = PartLabel(expected.id) + " node \"" + node.name + "\"";
        if (part.id != expected.id || part.vehicleType != design_.VehicleType()) {
            problems_.push_back(label + " carries id " + std::to_string(part.id) + " of " +
                                std::string(VehicleTypeName(part.vehicleType)) + ", expected " +
                                std::to_string(expected.id) + " of " +
                                std::string(VehicleTypeName(design_.VehicleType())));
        }
        // A mesh makes the node a rendering part and ends the walk here; its children are not
        // visited.
        if (node.mesh) {
            CheckMaterialPart(node, part, label);
            return;
        }
        std::size_t subParts = 0;
        for (std::size_t child : node.children) {
            // Children without part data are neither counted nor descended into, so only direct
            // children with part data meet the rule below.
            if (package_.nodes[child].part) {
                ++subParts;
                CheckPart(child, expected);
            }
        }
        if (subParts == 0) {
            problems_.push_back(label + " has neither a mesh nor sub-parts");
        }
    }

    void CheckMaterialPart(const ContentNode& node, const ContentPart& part,
                           const std::string& label) {
        const std::size_t primitives = package_.meshes[*node.mesh].primitives.size();
        if (part.stageMaterials.size() < ContentFormat::MIN_STAGE_SETS) {
            problems_.push_back(label + " has " + std::to_string(part.stageMaterials.size()) +
                                " stage material sets, needs at least " +
                                std::to_string(ContentFormat::MIN_STAGE_SETS));
        }
        // Each set must give one material per mesh primitive: for a mesh of 3 primitives, a set of
        // 2 materials adds a line.
        for (std::size_t set = 0; set < part.stageMaterials.size(); ++set) {
            if (part.stageMaterials[set].size() != primitives) {
                problems_.push_back(label + " stage material set " + std::to_string(set) + " has " +
                                    std::to_string(part.stageMaterials[set].size()) +
                                    " materials for " + std::to_string(primitives) +
                                    " mesh primitives");
            }
        }
        // Set 1 is the one used under construction. The size is tested again because a shortage
        // reported above does not end the method.
        if (part.stageMaterials.size() > 1) {
            for (std::size_t material : part.stageMaterials[1]) {
                const ContentMaterial& construction = package_.materials[material];
                if (!construction.HasProperty(ContentFormat::DISSOLVE_PROPERTY) ||
                    !construction.HasProperty(ContentFormat::GLOW_PROPERTY)) {
                    problems_.push_back(label + " construction material \"" + construction.name +
                                        "\" lacks \"_Progress\" or \"_GlowStrength\"");
                }
            }
        }
        // One end alone does not make a range, so a part with only a minimum is reported too.
        if (!part.minDissolve || !part.maxDissolve) {
            problems_.push_back(label + " has no dissolve range");
        }
    }

    const ContentPackage& package_;
    const VehicleGameDesign& design_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> ContentValidator::ValidatePackage(const ContentPackage& package,
                                                           const VehicleGameDesign& design) {
    return PackageChecker(package, design).Check();
}

// A wrong size or hash is noted but the bytes are still parsed, so the list also tells what is
// wrong inside the package.
std::vector<std::string> ContentValidator::ValidatePackageBytes(
        std::span<const uint8_t> bytes, const ContentCatalogue::Entry& entry,
        const VehicleGameDesign& design) {
    std::vector<std::string> problems;
    if (bytes.size() != entry.size) {
        problems.push_back("size is " + std::to_string(bytes.size()) + " bytes, catalogue says " +
                           std::to_string(entry.size));
    }
    if (Sha256::Hex(bytes) != entry.sha256) {
        problems.push_back("SHA-256 does not match the catalogue");
    }
    try {
        const ContentPackage package = ContentPackageLoader::Load(bytes);
        for (std::string& problem : ValidatePackage(package, design)) {
            problems.push_back(std::move(problem));
        }
    } catch (const ContentFormatError& error) {
        // The exception ends the loading, so a malformed package adds a single line here and none
        // from the design checks.
        problems.push_back(error.what());
    }
    return problems;
}

std::vector<std::string> ContentValidator::ValidateDirectory(
        const std::filesystem::path& directory) {
    std::vector<std::string> problems;
    const std::filesystem::path cataloguePath = directory / ContentFormat::CATALOGUE_FILE;
    std::ifstream file(cataloguePath, std::ios::binary);
    if (!file) {
        return {"cannot read " + cataloguePath.string()};
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        const ContentCatalogue catalogue = ContentCatalogue::Parse(text.str());
        // The design drives the loop, so catalogue entries under keys that no vehicle uses are not
        // looked at.
        for (const VehicleGameDesign* design : GameDesign::VEHICLES()) {
            const std::string key(design->Name());
            const ContentCatalogue::Entry* entry = catalogue.Find(key);
            if (!entry) {
                problems.push_back(key + ": not in the catalogue");
                continue;
            }
            std::vector<std::string> found;
            // This inner try confines a file that fails to its own vehicle, so the remaining ones
            // are still checked; the outer one handles a catalogue that does not parse.
            try {
                const std::vector<uint8_t> bytes =
                        ContentPackageLoader::ReadFile(directory / entry->file);
                found = ValidatePackageBytes(bytes, *entry, *design);
            } catch (const ContentFormatError& error) {
                found.push_back(error.what());
            }
            for (const std::string& problem : found) {
                problems.push_back(key + ": " + problem);
            }
        }
    } catch (const ContentFormatError& error) {
        problems.push_back(error.what());
    }
    return problems;
}

}  // namespace tankyard
