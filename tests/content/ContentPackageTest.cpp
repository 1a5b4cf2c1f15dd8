/*
 * Checks the packages and the catalogue that the build wrote, then checks that the validator and
 * the catalogue parser refuse bad input and name the right reason. Packages are found through the
 * built catalogue. Each damage case gets its own copy of the good Tiger package, changes it and
 * looks for a given text among the reported problems. The damage cases therefore rest on the built
 * package being good, which the first test establishes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GlbSurgery.h"
#include "content/ContentCatalogue.h"
#include "content/ContentFormat.h"
#include "content/ContentFormatError.h"
#include "content/ContentPackageLoader.h"
#include "content/ContentValidator.h"
#include "design/GameDesign.h"

namespace tankyard {
namespace {

// The content comes from the build tree, so it has to be built before these tests run.
const std::filesystem::path CONTENT_DIR = std::filesystem::path(TANKYARD_BINARY_DIR) / "content";

// Reads in binary mode so that line ends arrive unchanged. A file that cannot be opened gives an
// empty text here, and the trouble shows only when that text is parsed.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Parsed on first use and kept until the program ends, so entries found in it can be held by
// reference.
const ContentCatalogue& BuiltCatalogue() {
    static const ContentCatalogue catalogue =
            ContentCatalogue::Parse(ReadText(CONTENT_DIR / ContentFormat::CATALOGUE_FILE));
    return catalogue;
}

// Goes from the key to the file name through the catalogue, as the two differ: the key "Tiger"
// belongs to "TIGER.glb". The key must be listed, because the found entry is used without a check.
std::vector<uint8_t> BuiltPackage(const std::string& key) {
    return ContentPackageLoader::ReadFile(CONTENT_DIR / BuiltCatalogue().Find(key)->file);
}

const VehicleGameDesign& Design(VehicleType type) {
    return *GameDesign::VEHICLES_BY_TYPE().at(type);
}

// No lines give an empty text, so comparing with "" both checks for no problems and prints all of
// them on failure.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(BuiltContent, EveryPackageValidatesAndStaysSmall) {
    EXPECT_EQ(Joined(ContentValidator::ValidateDirectory(CONTENT_DIR)), "");
    ASSERT_EQ(BuiltCatalogue().Entries().size(), 4u);
    for (const ContentCatalogue::Entry& entry : BuiltCatalogue().Entries()) {
        // The limit is 1 MiB, 1048576 bytes, and a package must stay below it.
        EXPECT_LT(entry.size, 1024u * 1024u) << entry.key;
    }
}

TEST(BuiltContent, PartsListTheDesignInOrderWithTheirStageMaterials) {
    const ContentPackage package = ContentPackageLoader::Load(BuiltPackage("Tiger"));
    const VehicleGameDesign& design = Design(VehicleType::TIGER);
    const std::vector<std::size_t> parts = package.PartNodes();
    // An assertion that ends the test, because the fixed indices 1 and 19 below need these parts.
    ASSERT_EQ(parts.size(), 22u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ContentNode& node = package.nodes[parts[i]];
        // Ids are the position in the design plus one: the first part has id 1 and the last has id
        // 22.
        EXPECT_EQ(node.part->id, static_cast<int32_t>(i + 1));
        EXPECT_EQ(node.name, design.Parts()[i]->Name);
    }

    const ContentPart& engine = *package.nodes[parts[1]].part;
    ASSERT_EQ(engine.stageMaterials.size(), 3u);
    // The position of a material set decides its shader: set 0 is the blueprint, set 1 the
    // dissolve and set 2 the painted look.
    const std::vector<std::string> shaders{"blueprint", "dissolve", "painted"};
    for (std::size_t set = 0; set < 3; ++set) {
        for (std::size_t material : engine.stageMaterials[set]) {
            EXPECT_EQ(package.materials[material].shader, shaders[set]) << "set " << set;
        }
    }
    EXPECT_LT(*engine.minDissolve, *engine.maxDissolve);

    // Index 19 is part 20. Its node has no mesh of its own; two child nodes stand for the sides
    // and repeat the id and vehicle type of the part. PartNodes lists the parent alone, or the
    // count of 22 and the ids above would not hold.
    const ContentNode& tracks = package.nodes[parts[19]];
    EXPECT_FALSE(tracks.mesh);
    ASSERT_EQ(tracks.children.size(), 2u);
    for (std::size_t side : tracks.children) {
        EXPECT_EQ(package.nodes[side].part->id, 20);
        EXPECT_EQ(package.nodes[side].part->vehicleType, VehicleType::TIGER);
    }
}

using Damage = std::function<std::vector<uint8_t>(std::vector<uint8_t>)>;

// Turns an edit of the JSON into a damage of the package bytes. The edit is captured by copy
// because the returned function outlives this call.
Damage EditJson(std::function<void(nlohmann::json&)> edit) {
    return [edit](std::vector<uint8_t> glb) {
        GlbSurgery surgery = GlbSurgery::Open(glb);
        edit(surgery.json);
        return surgery.Close();
    };
}

// The children list holds node numbers, not nodes, hence the second lookup. Index 0 is part 1. The
// reference points into the given document, so assignments through it change the package being
// edited.
nlohmann::json& PartNode(nlohmann::json& json, std::size_t index) {
    const int root = json["scenes"][0]["nodes"][0];
    const int node = json["nodes"][root]["children"][index];
    return json["nodes"][node];
}

nlohmann::json& FirstPrimitive(nlohmann::json& json) {
    return json["meshes"][0]["primitives"][0];
}

struct DamageCase {
    const char* name;
    Damage damage;
    // A fragment that must appear somewhere in the joined problems; other problems may stand
    // beside it.
    const char* reason;
};

TEST(DamagedPackage, IsRejectedWithItsReason) {
    const std::vector<DamageCase> cases{
            {"bytes flipped in the JSON chunk",
             [](std::vector<uint8_t> glb) {
                 // A GLB opens with a 12-byte header and an 8-byte chunk header, so byte 20 is the
                 // first of the JSON text. The chunk lengths stay right and only the text breaks.
                 for (std::size_t i = 20; i < 28; ++i)
                     glb[i] ^= 0xff;
                 return glb;
             },
             "JSON chunk is not valid JSON"},
            {"bytes flipped in the binary chunk",
             [](std::vector<uint8_t> glb) {
                 // A byte near the end lies in the binary chunk, so the JSON still parses and the
                 // checksum has to reveal the change.
                 glb[glb.size() - 100] ^= 0xff;
                 return glb;
             },
             "SHA-256 does not match the catalogue"},
            {"truncated",
             [](std::vector<uint8_t> glb) {
                 // The header still declares the full length, twice what is left.
                 glb.resize(glb.size() / 2);
                 return glb;
             },
             "package is truncated"},
            {"a part missing", EditJson([](nlohmann::json& json) {
                 const int root = json["scenes"][0]["nodes"][0];
                 // The seventh child is part 7. Its node stays in the node list, but the root no
                 // longer leads to it.
                 json["nodes"][root]["children"].erase(6);
             }),
             "part 7 (Cannon Breech) is missing"},
            {"an id out of range",
             EditJson([](nlohmann::json& json) { PartNode(json, 0)["extras"]["partId"] = 23; }),
             "part id 23 is out of the range 1..22"},
            {"a sub-part with another id", EditJson([](nlohmann::json& json) {
                 // Part 20 is the one made of two sides; the edit gives the first side an id that
                 // differs from its parent's.
                 const int side = PartNode(json, 19)["children"][0];
                 json["nodes"][side]["extras"]["partId"] = 5;
             }),
             "carries id 5 of TIGER, expected 20 of TIGER"},
            {"another vehicle's package", [](std::vector<uint8_t>) { return BuiltPackage("T-34"); },
             "package holds the vehicle type T34, expected TIGER"},
            {"an outside buffer uri",
             EditJson([](nlohmann::json& json) { json["buffers"][0]["uri"] = "../../etc/passwd"; }),
             "buffer 0 refers to outside data (uri \"../../etc/passwd\")"},
            {"extras nested a hundred thousand levels deep",
             [](std::vector<uint8_t> glb) {
                 GlbSurgery surgery = GlbSurgery::Open(glb);
                 // A marker that is replaced in the dumped text below, so no JSON value of that
                 // depth has to be built or dumped here.
                 PartNode(surgery.json, 0)["extras"]["deep"] = "DEEP";
                 std::string text = surgery.json.dump();
                 const std::size_t levels = 100000;
                 // The marker is 6 characters long with its quotes. In its place come 100000
                 // opening and as many closing brackets, which is valid JSON far beyond the limit
                 // of 32 levels.
                 text.replace(text.find("\"DEEP\""), 6,
                              std::string(levels, '[') + std::string(levels, ']'));
                 return surgery.CloseWithText(text);
             },
             "nested more than 32 levels deep"},
            {"a data URI image", EditJson([](nlohmann::json& json) {
                 json["images"] =
                         nlohmann::json::array({{{"uri", "data:image/png;base64,iVBORw0KGgo="}}});
             }),
             "image 0 refers to outside data"},
            {"an accessor past its buffer view",
             EditJson([](nlohmann::json& json) { json["accessors"][0]["count"] = 1000000; }),
             "accessor 0 reads past the end of buffer view"},
            {"a buffer view past its buffer", EditJson([](nlohmann::json& json) {
                 // An offset of 1 GiB, while a whole package is smaller than 1 MiB.
                 json["bufferViews"][0]["byteOffset"] = 1u << 30;
             }),
             "buffer view 0 reaches past the end of its buffer"},
            {"a stride shorter than its element",
             EditJson([](nlohmann::json& json) { json["bufferViews"][0]["byteStride"] = 4; }),
             "accessor 0 has an invalid byte stride 4"},
            {"an index beyond the vertices", EditJson([](nlohmann::json& json) {
                 nlohmann::json& primitive = FirstPrimitive(json);
                 // Both attributes shrink to 3 vertices so that they still agree with each other.
                 // What remains wrong is the indices of 3 and above.
                 json["accessors"][primitive["attributes"]["POSITION"].get<int>()]["count"] = 3;
                 json["accessors"][primitive["attributes"]["NORMAL"].get<int>()]["count"] = 3;
             }),
             "beyond the 3 vertices of its primitive"},
            {"a node with two parents", EditJson([](nlohmann::json& json) {
                 const int root = json["scenes"][0]["nodes"][0];
                 // The first part stays a child of the root and becomes a child of the second part
                 // as well. If that part has no children yet, push_back makes the list.
                 PartNode(json, 1)["children"].push_back(json["nodes"][root]["children"][0]);
             }),
             "has more than one parent"},
            {"a material index out of range", EditJson([](nlohmann::json& json) {
                 PartNode(json, 0)["extras"]["stageMaterials"][0][0] = 999;
             }),
             "material index 999 is out of range"},
            {"a part with one material set", EditJson([](nlohmann::json& json) {
                 // Erased from the back: removing set 1 first would move set 2 into its place, and
                 // index 2 would no longer exist.
                 PartNode(json, 0)["extras"]["stageMaterials"].erase(2);
                 PartNode(json, 0)["extras"]["stageMaterials"].erase(1);
             }),
             "part 1 (Transmission) node \"Transmission\" has 1 stage material sets, needs at "
             "least 2"},
            {"a vehicle without parts", EditJson([](nlohmann::json& json) {
                 const int root = json["scenes"][0]["nodes"][0];
                 json["nodes"][root].erase("children");
             }),
             "package has no parts"},
            {"a part without dissolve range", EditJson([](nlohmann::json& json) {
                 // The range needs both ends, so taking away the lower one is enough.
                 PartNode(json, 0)["extras"].erase("minDissolve");
             }),
             "part 1 (Transmission) node \"Transmission\" has no dissolve range"},
            {"a root not named Vehicle", EditJson([](nlohmann::json& json) {
                 const int root = json["scenes"][0]["nodes"][0];
                 json["nodes"][root]["name"] = "Tank";
             }),
             "root node is named \"Tank\", expected \"Vehicle\""},
            {"a construction material without glow", EditJson([](nlohmann::json& json) {
                 // Strips every material with the dissolve shader, so the case does not depend on
                 // which of them a part uses.
                 for (nlohmann::json& material : json["materials"]) {
                     if (material["extras"]["shader"] == "dissolve") {
                         material["extras"]["floatProperties"].erase("_GlowStrength");
                     }
                 }
             }),
             "lacks \"_Progress\" or \"_GlowStrength\""},
    };
    const std::vector<uint8_t> original = BuiltPackage("Tiger");
    const ContentCatalogue::Entry& entry = *BuiltCatalogue().Find("Tiger");
    for (const DamageCase& c : cases) {
        // The catalogue entry still describes the undamaged package, so an edited one also fails
        // its checksum. The validator has to go on past that for the reason of the case to be
        // among the problems.
        const std::vector<std::string> problems = ContentValidator::ValidatePackageBytes(
                c.damage(original), entry, Design(VehicleType::TIGER));
        EXPECT_NE(Joined(problems).find(c.reason), std::string::npos)
                << c.name << ": expected \"" << c.reason << "\" in\n"
                << Joined(problems);
    }
}

// Each text is wrong in the one respect its reason names, and the parser must throw a
// ContentFormatError that says so.
TEST(Catalogue, RefusesAnythingButPlainEntries) {
    // Has the right form for a digest, 64 lower-case hex digits, so entries using it fail for
    // their other field.
    const std::string sha(64, 'a');
    // Takes the inside of the list with the braces of each entry, so the last case can pass two
    // entries at once.
    auto entry = [&](const std::string& fields) {
        return "{\"packages\": [" + fields + "]}";
    };
    const std::string good =
            "\"key\": \"Tiger\", \"file\": \"TIGER.glb\", \"size\": 10, \"sha256\": \"" + sha +
            "\"";
    const struct {
        std::string json;
        const char* reason;
    } cases[] = {
            {"not json", "not valid JSON"},
            {"{}", "no \"packages\" list"},
            {entry("{\"file\": \"TIGER.glb\", \"size\": 10, \"sha256\": \"" + sha + "\"}"),
             "no text field \"key\""},
            {entry("{\"key\": \"Tiger\", \"file\": \"../TIGER.glb\", \"size\": 10, \"sha256\": \"" +
                   sha + "\"}"),
             "not a plain file name"},
            {entry("{\"key\": \"Tiger\", \"file\": \"/etc/passwd\", \"size\": 10, \"sha256\": \"" +
                   sha + "\"}"),
             "not a plain file name"},
            {entry("{\"key\": \"Tiger\", \"file\": \"TIGER.glb\", \"size\": -1, \"sha256\": \"" +
                   sha + "\"}"),
             "has no valid size"},
            {entry("{\"key\": \"Tiger\", \"file\": \"TIGER.glb\", \"size\": 10, \"sha256\": "
                   "\"ABC\"}"),
             "not 64 lower-case hex digits"},
            {entry("{" + good + "}, {" + good + "}"), "\"Tiger\" is listed twice"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the line after this means the text was accepted, which is a failure. An
            // exception of another type is not caught here and fails the test too.
            ContentCatalogue::Parse(c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const ContentFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                    << c.json << ": " << error.what();
        }
    }
}

TEST(Catalogue, ReadsBackWhatItWrites) {
    const ContentCatalogue& built = BuiltCatalogue();
    // Compares the entries and not the text, so the layout of the written JSON is free to change.
    EXPECT_EQ(ContentCatalogue::Parse(built.ToJson()).Entries(), built.Entries());
}

}  // namespace
}  // namespace tankyard
