#include "content/ContentPackageLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentFormat.h"
#include "content/ContentFormatError.h"
#include "content/TinyGltf.h"

namespace tankyard {
namespace {

constexpr uint32_t GLB_MAGIC = 0x46546C67;  // "glTF"
constexpr uint32_t GLB_VERSION = 2;
constexpr uint32_t JSON_CHUNK = 0x4E4F534A;
constexpr uint32_t BIN_CHUNK = 0x004E4942;
constexpr std::size_t GLB_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;

[[noreturn]] void Fail(const std::string& message) {
    throw ContentFormatError(message);
}

uint32_t ReadLittleEndian32(std::span<const uint8_t> bytes, std::size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
           uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

// The JSON chunk of a GLB file whose header and chunk table cover the bytes exactly.
std::string_view CheckContainer(std::span<const uint8_t> bytes) {
    if (bytes.size() > ContentFormat::MAX_PACKAGE_BYTES) {
        Fail("package is " + std::to_string(bytes.size()) + " bytes, more than any package can be");
    }
    if (bytes.size() < GLB_HEADER_BYTES + CHUNK_HEADER_BYTES) {
        Fail("package is truncated: " + std::to_string(bytes.size()) + " bytes");
    }
    if (ReadLittleEndian32(bytes, 0) != GLB_MAGIC) {
        Fail("package is not a glTF binary file");
    }
    if (ReadLittleEndian32(bytes, 4) != GLB_VERSION) {
        Fail("package has glTF binary version " + std::to_string(ReadLittleEndian32(bytes, 4)) +
             ", expected 2");
    }
    const uint32_t declaredLength = ReadLittleEndian32(bytes, 8);
    if (declaredLength != bytes.size()) {
        Fail("package is truncated or padded: header says " + std::to_string(declaredLength) +
             " bytes, file has " + std::to_string(bytes.size()));
    }
    const uint32_t jsonLength = ReadLittleEndian32(bytes, 12);
    if (ReadLittleEndian32(bytes, 16) != JSON_CHUNK || jsonLength == 0 || jsonLength % 4 != 0 ||
        jsonLength > bytes.size() - GLB_HEADER_BYTES - CHUNK_HEADER_BYTES) {
        Fail("package has a damaged JSON chunk header");
    }
    const std::size_t binStart = GLB_HEADER_BYTES + CHUNK_HEADER_BYTES + jsonLength;
    if (binStart != bytes.size()) {
        const std::size_t rest = bytes.size() - binStart;
        if (rest < CHUNK_HEADER_BYTES || ReadLittleEndian32(bytes, binStart + 4) != BIN_CHUNK ||
            ReadLittleEndian32(bytes, binStart) % 4 != 0 ||
            ReadLittleEndian32(bytes, binStart) != rest - CHUNK_HEADER_BYTES) {
            Fail("package has a damaged binary chunk header");
        }
    }
    return {reinterpret_cast<const char*>(bytes.data()) + GLB_HEADER_BYTES + CHUNK_HEADER_BYTES,
            jsonLength};
}

// Packages nest a handful of levels deep; tinygltf copies extras recursively, so a document
// nested thousands of levels deep must be refused before it can exhaust the stack.
constexpr std::size_t MAX_JSON_DEPTH = 32;

std::size_t NestingDepth(const nlohmann::json& root) {
    std::size_t deepest = 0;
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&root, 1}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        if (depth > MAX_JSON_DEPTH) {
            break;
        }
        if (value->is_structured()) {
            for (const nlohmann::json& child : *value) {
                pending.emplace_back(&child, depth + 1);
            }
        }
    }
    return deepest;
}

// Refuses, before tinygltf sees the file, everything that would make it reach outside the
// package: buffers or images with a URI (a path such as ../../etc/passwd or a data URI), any
// image at all, more than the one embedded buffer, and extensions we cannot honour.
void CheckSelfContained(std::string_view jsonText) {
    const nlohmann::json json = nlohmann::json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Fail("package JSON chunk is not valid JSON");
    }
    if (NestingDepth(json) > MAX_JSON_DEPTH) {
        Fail("package JSON is nested more than " + std::to_string(MAX_JSON_DEPTH) + " levels deep");
    }
    if (const auto buffers = json.find("buffers"); buffers != json.end() && buffers->is_array()) {
        if (buffers->size() > 1) {
            Fail("package has " + std::to_string(buffers->size()) +
                 " buffers; only the embedded binary chunk is allowed");
        }
        for (const auto& buffer : *buffers) {
            if (buffer.is_object() && buffer.contains("uri")) {
                Fail("buffer 0 refers to outside data (uri " + buffer["uri"].dump() +
                     "); packages must embed their buffer");
            }
        }
    }
    if (const auto images = json.find("images"); images != json.end() && images->is_array()) {
        for (std::size_t i = 0; i < images->size(); ++i) {
            const auto& image = (*images)[i];
            if (image.is_object() && image.contains("uri")) {
                Fail("image " + std::to_string(i) + " refers to outside data (uri " +
                     image["uri"].dump() + ")");
            }
        }
        if (!images->empty()) {
            Fail("package contains images; vehicle packages carry none");
        }
    }
    if (const auto required = json.find("extensionsRequired");
        required != json.end() && required->is_array() && !required->empty()) {
        Fail("package requires the unsupported extension " + (*required)[0].dump());
    }
}

bool RefuseFileExists(const std::string&, void*) {
    return false;
}

std::string RefuseExpandFilePath(const std::string& path, void*) {
    return path;
}

bool RefuseReadWholeFile(std::vector<unsigned char>*, std::string* err, const std::string& path,
                         void*) {
    if (err) {
        *err += "refused to read outside file " + path + "\n";
    }
    return false;
}

bool RefuseWriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&,
                          void*) {
    if (err) {
        *err += "packages are never written while loading\n";
    }
    return false;
}

bool RefuseImage(tinygltf::Image*, const int, std::string* err, std::string*, int, int,
                 const unsigned char*, int, void*) {
    if (err) {
        *err += "packages carry no images\n";
    }
    return false;
}

tinygltf::Model ParseGltf(std::span<const uint8_t> bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({&RefuseFileExists, &RefuseExpandFilePath, &RefuseReadWholeFile,
                           &RefuseWriteWholeFile, nullptr});
    parser.SetImageLoader(&RefuseImage, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    bool loaded = false;
    try {
        loaded = parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                             static_cast<unsigned int>(bytes.size()), "");
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!loaded) {
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) {
            error.pop_back();
        }
        Fail("package is not a readable glTF file: " + error);
    }
    return model;
}

template <typename Container>
const typename Container::value_type& Element(const Container& items, int index,
                                              std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        Fail(std::string(what) + " index " + std::to_string(index) + " is out of range (" +
             std::to_string(items.size()) + " defined)");
    }
    return items[static_cast<std::size_t>(index)];
}

bool AllFinite(const std::vector<double>& values) {
    for (double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// Turns the checked glTF model into a ContentPackage.
class PackageReader {
public:
    explicit PackageReader(const tinygltf::Model& model) : model_(model) {}

    ContentPackage Read() {
        ContentPackage package;
        for (std::size_t i = 0; i < model_.materials.size(); ++i) {
            package.materials.push_back(ReadMaterial(model_.materials[i], i));
        }
        for (std::size_t i = 0; i < model_.meshes.size(); ++i) {
            package.meshes.push_back(ReadMesh(model_.meshes[i], i));
        }
        for (std::size_t i = 0; i < model_.nodes.size(); ++i) {
            package.nodes.push_back(ReadNode(model_.nodes[i], i));
        }
        package.root = FindRoot();
        CheckTree(package);
        const tinygltf::Node& root = model_.nodes[package.root];
        package.vehicleType = ReadVehicleType(root.extras, "root node");
        return package;
    }

private:
    struct AccessorView {
        const uint8_t* data = nullptr;
        std::size_t count = 0;
        std::size_t stride = 0;
        int componentType = 0;
    };

    // The bytes of an accessor once its buffer view, component layout, stride and count are
    // known to stay inside the buffer.
    AccessorView View(int index, int expectedType, std::string_view use) const {
        const std::string what = "accessor " + std::to_string(index);
        const tinygltf::Accessor& accessor = Element(model_.accessors, index, "accessor");
        if (accessor.sparse.isSparse) {
            Fail(what + " is sparse, which packages do not use");
        }
        if (accessor.type != expectedType) {
            Fail(what + " has the wrong element type for " + std::string(use));
        }
        const int32_t componentSize =
                tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        const int32_t components =
                tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        if (componentSize <= 0 || components <= 0) {
            Fail(what + " has an unknown component type");
        }
        const tinygltf::BufferView& view =
                Element(model_.bufferViews, accessor.bufferView, "buffer view");
        const tinygltf::Buffer& buffer = Element(model_.buffers, view.buffer, "buffer");
        if (view.byteOffset > buffer.data.size() ||
            view.byteLength > buffer.data.size() - view.byteOffset) {
            Fail("buffer view " + std::to_string(accessor.bufferView) +
                 " reaches past the end of its buffer");
        }
        const std::size_t elementSize =
                static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(components);
        const std::size_t stride = view.byteStride == 0 ? elementSize : view.byteStride;
        if (stride < elementSize || stride > 252 ||
            stride % static_cast<std::size_t>(componentSize) != 0) {
            Fail(what + " has an invalid byte stride " + std::to_string(stride));
        }
        if (accessor.count == 0) {
            Fail(what + " is empty");
        }
        if (accessor.byteOffset > view.byteLength ||
            view.byteLength - accessor.byteOffset < elementSize ||
            (accessor.count - 1) > (view.byteLength - accessor.byteOffset - elementSize) / stride) {
            Fail(what + " reads past the end of buffer view " +
                 std::to_string(accessor.bufferView));
        }
        return {buffer.data.data() + view.byteOffset + accessor.byteOffset, accessor.count, stride,
                accessor.componentType};
    }

    std::vector<std::array<float, 3>> ReadVectors(int index, std::string_view use) const {
        const AccessorView view = View(index, TINYGLTF_TYPE_VEC3, use);
        if (view.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
            Fail("accessor " + std::to_string(index) + " for " + std::string(use) +
                 " must hold floats");
        }
        std::vector<std::array<float, 3>> vectors(view.count);
        for (std::size_t i = 0; i < view.count; ++i) {
            std::memcpy(vectors[i].data(), view.data + i * view.stride, sizeof(vectors[i]));
            for (float value : vectors[i]) {
                if (!std::isfinite(value)) {
                    Fail("accessor " + std::to_string(index) + " holds a value that is not finite");
                }
            }
        }
        return vectors;
    }

    std::vector<uint32_t> ReadIndices(int index, std::size_t vertexCount) const {
        const AccessorView view = View(index, TINYGLTF_TYPE_SCALAR, "indices");
        std::vector<uint32_t> indices(view.count);
        for (std::size_t i = 0; i < view.count; ++i) {
            const uint8_t* element = view.data + i * view.stride;
            switch (view.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    indices[i] = *element;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t value = 0;
                    std::memcpy(&value, element, sizeof(value));
                    indices[i] = value;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                    std::memcpy(&indices[i], element, sizeof(indices[i]));
                    break;
                default:
                    Fail("accessor " + std::to_string(index) +
                         " for indices must hold unsigned integers");
            }
            if (indices[i] >= vertexCount) {
                Fail("accessor " + std::to_string(index) + " has index " +
                     std::to_string(indices[i]) + " beyond the " + std::to_string(vertexCount) +
                     " vertices of its primitive");
            }
        }
        return indices;
    }

    ContentMesh::Primitive ReadPrimitive(const tinygltf::Primitive& source,
                                         const std::string& what) const {
        if (source.mode != TINYGLTF_MODE_TRIANGLES) {
            Fail(what + " is not made of triangles");
        }
        const auto position = source.attributes.find("POSITION");
        if (position == source.attributes.end()) {
            Fail(what + " has no positions");
        }
        ContentMesh::Primitive primitive;
        primitive.positions = ReadVectors(position->second, "positions");
        if (const auto normal = source.attributes.find("NORMAL");
            normal != source.attributes.end()) {
            primitive.normals = ReadVectors(normal->second, "normals");
            if (primitive.normals.size() != primitive.positions.size()) {
                Fail(what + " has " + std::to_string(primitive.normals.size()) + " normals for " +
                     std::to_string(primitive.positions.size()) + " positions");
            }
        }
        if (source.indices >= 0) {
            primitive.indices = ReadIndices(source.indices, primitive.positions.size());
        } else {
            for (std::size_t i = 0; i < primitive.positions.size(); ++i) {
                primitive.indices.push_back(static_cast<uint32_t>(i));
            }
        }
        if (primitive.indices.size() % 3 != 0) {
            Fail(what + " has " + std::to_string(primitive.indices.size()) +
                 " indices, not whole triangles");
        }
        return primitive;
    }

    ContentMesh ReadMesh(const tinygltf::Mesh& source, std::size_t index) const {
        ContentMesh mesh;
        mesh.name = source.name;
        if (source.primitives.empty()) {
            Fail("mesh " + std::to_string(index) + " has no primitives");
        }
        for (std::size_t i = 0; i < source.primitives.size(); ++i) {
            mesh.primitives.push_back(ReadPrimitive(
                    source.primitives[i],
                    "mesh " + std::to_string(index) + " primitive " + std::to_string(i)));
        }
        return mesh;
    }

    static float Number(const tinygltf::Value& value, const std::string& what) {
        if (!value.IsNumber() || !std::isfinite(value.GetNumberAsDouble())) {
            Fail(what + " is not a finite number");
        }
        return static_cast<float>(value.GetNumberAsDouble());
    }

    ContentMaterial ReadMaterial(const tinygltf::Material& source, std::size_t index) const {
        const std::string what = "material " + std::to_string(index);
        const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
        if (pbr.baseColorFactor.size() != 4 || source.emissiveFactor.size() != 3 ||
            !AllFinite(pbr.baseColorFactor) || !AllFinite(source.emissiveFactor) ||
            !std::isfinite(pbr.metallicFactor) || !std::isfinite(pbr.roughnessFactor)) {
            Fail(what + " has invalid colour factors");
        }
        ContentMaterial material;
        material.name = source.name;
        for (std::size_t i = 0; i < 4; ++i) {
            material.baseColor[i] = static_cast<float>(pbr.baseColorFactor[i]);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            material.emissive[i] = static_cast<float>(source.emissiveFactor[i]);
        }
        material.metallic = static_cast<float>(pbr.metallicFactor);
        material.roughness = static_cast<float>(pbr.roughnessFactor);
        material.alphaBlend = source.alphaMode == "BLEND";
        const tinygltf::Value& extras = source.extras;
        if (extras.IsObject()) {
            const tinygltf::Value& shader = extras.Get(std::string(ContentFormat::SHADER_KEY));
            if (shader.IsString()) {
                material.shader = shader.Get<std::string>();
            }
            const tinygltf::Value& properties =
                    extras.Get(std::string(ContentFormat::FLOAT_PROPERTIES_KEY));
            if (properties.IsObject()) {
                for (const std::string& key : properties.Keys()) {
                    material.floatProperties[key] =
                            Number(properties.Get(key), what + " property " + key);
                }
            }
        }
        return material;
    }

    static std::array<float, 16> LocalTransform(const tinygltf::Node& source,
                                                const std::string& what) {
        std::array<float, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        if (!source.matrix.empty()) {
            if (source.matrix.size() != 16 || !AllFinite(source.matrix)) {
                Fail(what + " has an invalid matrix");
            }
            for (std::size_t i = 0; i < 16; ++i) {
                matrix[i] = static_cast<float>(source.matrix[i]);
            }
            return matrix;
        }
        const bool validSizes = (source.translation.empty() || source.translation.size() == 3) &&
                                (source.rotation.empty() || source.rotation.size() == 4) &&
                                (source.scale.empty() || source.scale.size() == 3);
        if (!validSizes || !AllFinite(source.translation) || !AllFinite(source.rotation) ||
            !AllFinite(source.scale)) {
            Fail(what + " has an invalid transform");
        }
        const std::vector<double> t =
                source.translation.empty() ? std::vector<double>{0, 0, 0} : source.translation;
        const std::vector<double> r =
                source.rotation.empty() ? std::vector<double>{0, 0, 0, 1} : source.rotation;
        const std::vector<double> s =
                source.scale.empty() ? std::vector<double>{1, 1, 1} : source.scale;
        const double x = r[0], y = r[1], z = r[2], w = r[3];
        const std::array<double, 9> rotation{
                1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (x * z - y * w),
                2 * (x * y - z * w),     1 - 2 * (x * x + z * z), 2 * (y * z + x * w),
                2 * (x * z + y * w),     2 * (y * z - x * w),     1 - 2 * (x * x + y * y)};
        for (std::size_t column = 0; column < 3; ++column) {
            for (std::size_t row = 0; row < 3; ++row) {
                matrix[column * 4 + row] =
                        static_cast<float>(rotation[column * 3 + row] * s[column]);
            }
            matrix[12 + column] = static_cast<float>(t[column]);
        }
        return matrix;
    }

    static VehicleType ReadVehicleType(const tinygltf::Value& extras, const std::string& what) {
        const tinygltf::Value& name =
                extras.IsObject() ? extras.Get(std::string(ContentFormat::VEHICLE_TYPE_KEY))
                                  : tinygltf::Value();
        if (!name.IsString()) {
            Fail(what + " names no vehicle type");
        }
        for (VehicleType type :
             {VehicleType::T34, VehicleType::TIGER, VehicleType::SHERMAN, VehicleType::STUG3}) {
            if (name.Get<std::string>() == VehicleTypeName(type)) {
                return type;
            }
        }
        Fail(what + " names the unknown vehicle type \"" + name.Get<std::string>() + "\"");
    }

    std::vector<std::vector<std::size_t>> ReadStageMaterials(const tinygltf::Value& sets,
                                                             const std::string& what) const {
        if (!sets.IsArray()) {
            Fail(what + " has stage materials that are not a list of sets");
        }
        std::vector<std::vector<std::size_t>> result;
        for (std::size_t i = 0; i < sets.ArrayLen(); ++i) {
            const tinygltf::Value& set = sets.Get(static_cast<int>(i));
            if (!set.IsArray()) {
                Fail(what + " stage material set " + std::to_string(i) + " is not a list");
            }
            std::vector<std::size_t> materials;
            for (std::size_t j = 0; j < set.ArrayLen(); ++j) {
                const tinygltf::Value& material = set.Get(static_cast<int>(j));
                if (!material.IsInt()) {
                    Fail(what + " stage material set " + std::to_string(i) +
                         " holds something that is not a material index");
                }
                Element(model_.materials, material.Get<int>(), "material");
                materials.push_back(static_cast<std::size_t>(material.Get<int>()));
            }
            result.push_back(std::move(materials));
        }
        return result;
    }

    std::optional<ContentPart> ReadPart(const tinygltf::Value& extras,
                                        const std::string& what) const {
        if (!extras.IsObject() || !extras.Has(std::string(ContentFormat::PART_ID_KEY))) {
            return std::nullopt;
        }
        const tinygltf::Value& id = extras.Get(std::string(ContentFormat::PART_ID_KEY));
        if (!id.IsInt()) {
            Fail(what + " has a part id that is not an integer");
        }
        ContentPart part;
        part.id = id.Get<int>();
        part.vehicleType = ReadVehicleType(extras, what);
        if (extras.Has(std::string(ContentFormat::STAGE_MATERIALS_KEY))) {
            part.stageMaterials = ReadStageMaterials(
                    extras.Get(std::string(ContentFormat::STAGE_MATERIALS_KEY)), what);
        }
        if (extras.Has(std::string(ContentFormat::MIN_DISSOLVE_KEY))) {
            part.minDissolve = Number(extras.Get(std::string(ContentFormat::MIN_DISSOLVE_KEY)),
                                      what + " minDissolve");
        }
        if (extras.Has(std::string(ContentFormat::MAX_DISSOLVE_KEY))) {
            part.maxDissolve = Number(extras.Get(std::string(ContentFormat::MAX_DISSOLVE_KEY)),
                                      what + " maxDissolve");
        }
        return part;
    }

    ContentNode ReadNode(const tinygltf::Node& source, std::size_t index) const {
        const std::string what = "node " + std::to_string(index) + " (" + source.name + ")";
        ContentNode node;
        node.name = source.name;
        node.localTransform = LocalTransform(source, what);
        if (source.mesh >= 0) {
            Element(model_.meshes, source.mesh, "mesh");
            node.mesh = static_cast<std::size_t>(source.mesh);
        }
        for (int child : source.children) {
            Element(model_.nodes, child, "child node");
            node.children.push_back(static_cast<std::size_t>(child));
        }
        node.part = ReadPart(source.extras, what);
        return node;
    }

    std::size_t FindRoot() const {
        if (model_.scenes.empty()) {
            Fail("package has no scene");
        }
        const tinygltf::Scene& scene =
                Element(model_.scenes, model_.defaultScene < 0 ? 0 : model_.defaultScene, "scene");
        if (scene.nodes.size() != 1) {
            Fail("package scene must have exactly one root node, has " +
                 std::to_string(scene.nodes.size()));
        }
        Element(model_.nodes, scene.nodes[0], "root node");
        return static_cast<std::size_t>(scene.nodes[0]);
    }

    // Every node has at most one parent and the root none, so the nodes reachable from the root
    // form a tree and walking it always ends.
    static void CheckTree(const ContentPackage& package) {
        std::vector<int> parents(package.nodes.size(), 0);
        for (const ContentNode& node : package.nodes) {
            for (std::size_t child : node.children) {
                if (child == package.root) {
                    Fail("the root node is also a child node; the node tree is not a tree");
                }
                if (++parents[child] > 1) {
                    Fail("node " + std::to_string(child) +
                         " has more than one parent; the node tree is not a tree");
                }
            }
        }
    }

    const tinygltf::Model& model_;
};

}  // namespace

ContentPackage ContentPackageLoader::Load(std::span<const uint8_t> bytes) {
    CheckSelfContained(CheckContainer(bytes));
    const tinygltf::Model model = ParseGltf(bytes);
    return PackageReader(model).Read();
}

std::vector<uint8_t> ContentPackageLoader::ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        Fail("cannot read package " + path.string() + ": " + error.message());
    }
    if (size > ContentFormat::MAX_PACKAGE_BYTES) {
        Fail("package " + path.string() + " is " + std::to_string(size) +
             " bytes, more than any package can be");
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        Fail("cannot read package " + path.string());
    }
    return bytes;
}

}  // namespace tankyard
