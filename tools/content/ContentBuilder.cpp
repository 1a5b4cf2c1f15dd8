/*
 * Produces the content directory and the contact sheet from the design's vehicles. For each
 * vehicle, BuildContent generates the geometry once and makes both the package and the icons from
 * it, while the catalogue collects the package's size and hash. Output files go through WriteFile,
 * which replaces a file only after its new contents have been written beside it.
 */
#include "ContentBuilder.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "ContactSheet.h"
#include "GlbWriter.h"
#include "PieceRenderer.h"
#include "VehicleFactory.h"
#include "content/ContentCatalogue.h"
#include "content/ContentFormat.h"
#include "content/Sha256.h"
#include "design/GameDesign.h"

namespace tankyard {
namespace {

constexpr int ICON_SIZE = 128;

// Written beside the target and renamed, so a build never leaves a half-written file behind.
void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    // Appends to the full name, giving "TIGER.glb.partial" in the same directory, so the rename
    // does not have to cross file systems.
    temporary += ".partial";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

void WriteIcons(const ProceduralVehicle& vehicle, const std::filesystem::path& directory) {
    PieceRenderer::View view;
    view.width = ICON_SIZE;
    view.height = ICON_SIZE;
    for (const ProceduralPart& part : vehicle.parts) {
        // A left and right pair would be drawn small and far apart; one side shows the part.
        std::vector<const ProceduralPiece*> pieces;
        for (const ProceduralPiece& piece : part.pieces) {
            // Only a part of exactly two pieces is cut to its first; a part of one piece or of
            // twenty is drawn whole.
            if (part.pieces.size() != 2 || pieces.empty()) {
                pieces.push_back(&piece);
            }
        }
        const std::vector<uint8_t> png =
                PieceRenderer::Render(pieces, vehicle.palette, view).EncodePng();
        WriteFile(directory / ContentBuilder::IconPath(vehicle.type, part.id, part.name),
                  png.data(), png.size());
    }
}

}  // namespace

std::string ContentBuilder::IconPath(VehicleType type, int32_t id, const std::string& name) {
    // Sixteen characters hold any 32-bit id with its sign and terminator. The padding turns 3 into
    // "03", so icons sort by id up to 99.
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", static_cast<int>(id));
    return "PARTS_ICONS/" + std::string(VehicleTypeName(type)) + "/" + number + " - " + name +
           ".png";
}

std::string ContentBuilder::PackageFile(VehicleType type) {
    return std::string(VehicleTypeName(type)) + std::string(ContentFormat::PACKAGE_EXTENSION);
}

void ContentBuilder::BuildContent(const std::filesystem::path& directory) {
    // Icons of renamed parts must not linger beside the current ones.
    std::filesystem::remove_all(directory / "PARTS_ICONS");
    // Only the icons were cleared; packages and catalogue are replaced under their own names.
    ContentCatalogue catalogue;
    for (const VehicleGameDesign* design : GameDesign::VEHICLES()) {
        const ProceduralVehicle vehicle = VehicleFactory::Build(*design);
        const std::vector<uint8_t> package = GlbWriter::Write(vehicle);
        const std::string file = PackageFile(vehicle.type);
        WriteFile(directory / file, package.data(), package.size());
        // Size and hash come from the same bytes that were just written, so the entry matches the
        // file on disk.
        catalogue.Add({vehicle.key, file, package.size(), Sha256::Hex(package)});
        WriteIcons(vehicle, directory);
    }
    const std::string json = catalogue.ToJson();
    // Written last, so the new catalogue never names a package that this run has yet to write.
    WriteFile(directory / ContentFormat::CATALOGUE_FILE, json.data(), json.size());
}

void ContentBuilder::WriteContactSheet(const std::filesystem::path& file) {
    // The vehicles are gathered before drawing because the sheet needs them together to find their
    // common scale.
    std::vector<ProceduralVehicle> vehicles;
    for (const VehicleGameDesign* design : GameDesign::VEHICLES()) {
        vehicles.push_back(VehicleFactory::Build(*design));
    }
    const std::vector<uint8_t> png = ContactSheet::Render(vehicles).EncodePng();
    WriteFile(file, png.data(), png.size());
}

}  // namespace tankyard
