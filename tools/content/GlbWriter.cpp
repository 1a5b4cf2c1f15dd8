/*
 * Turns a ProceduralVehicle into the bytes of a binary glTF 2.0 file, with part ids, vehicle type
 * and stage materials kept in the extras of nodes and materials. ModelWriter adds the materials
 * first, then the root as node 0, then the parts. A piece's geometry passes from AddMesh through
 * accessors and buffer views into one shared byte buffer, which moves into the model at the end.
 * GlbWriter::Write then has tinygltf serialise that model.
 */
#include "GlbWriter.h"

#include <cstring>
#include <glm/common.hpp>
#include <map>
#include <sstream>
#include <stdexcept>

#include "content/ContentFormat.h"
#include "content/TinyGltf.h"

namespace tankyard {
namespace {

using tinygltf::Value;

// tinygltf's objects are keyed by std::string, and a string_view does not convert to one
// implicitly.
std::string Key(std::string_view key) {
    return std::string(key);
}

// Without a default case, compilers can warn about a Finish that is not listed here. Such a value
// would be named "Primer".
const char* FinishName(Finish finish) {
    switch (finish) {
        case Finish::PAINT:
            return "Paint";
        case Finish::ACCENT:
            return "Accent";
        case Finish::STEEL:
            return "Steel";
        case Finish::RUBBER:
            return "Rubber";
        case Finish::BRASS:
            return "Brass";
        case Finish::PRIMER:
            break;
    }
    return "Primer";
}

// Metals catch highlights, rubber and primer stay dull.
std::pair<double, double> MetallicRoughness(Finish finish) {
    switch (finish) {
        case Finish::STEEL:
            return {0.8, 0.45};
        case Finish::BRASS:
            return {1.0, 0.3};
        case Finish::RUBBER:
            return {0.0, 0.9};
        // Paint, accent and primer share these values.
        default:
            return {0.3, 0.65};
    }
}

// Where one finish's two materials sit in model_.materials. The blueprint material is common to
// all finishes and so has no field here.
struct MaterialIndices {
    int construction = 0;
    int finished = 0;
};

// Builds the model for one vehicle and serves for one Write() only, because that call moves the
// model and the buffer out. Methods that add something return its index, which is how glTF objects
// refer to each other. The vehicle is held by reference and must outlive the writer.
class ModelWriter {
public:
    explicit ModelWriter(const ProceduralVehicle& vehicle) : vehicle_(vehicle) {
        model_.asset.version = "2.0";
        model_.asset.generator = "tankyard-content";
        // AddView refers to this buffer as index 0; its bytes are filled in at the end of Write().
        model_.buffers.emplace_back();
    }

    tinygltf::Model Write() {
        // Must run before the parts are added, since AddPiece looks up its material indices.
        AddMaterials();
        tinygltf::Node root;
        root.name = std::string(ContentFormat::ROOT_NODE_NAME);
        root.extras = Value(Value::Object{{Key(ContentFormat::VEHICLE_TYPE_KEY),
                                           Value(std::string(VehicleTypeName(vehicle_.type)))}});
        // The list takes a copy, so the children have to be added to model_.nodes[0] and not to
        // root.
        model_.nodes.push_back(root);
        for (const ProceduralPart& part : vehicle_.parts) {
            // The index is fetched before nodes[0] is touched: AddPart grows the node list, which
            // can move its elements and would leave an earlier reference dangling.
            const int node = AddPart(part);
            model_.nodes[0].children.push_back(node);
        }
        tinygltf::Scene scene;
        scene.name = vehicle_.key;
        scene.nodes.push_back(0);
        model_.scenes.push_back(scene);
        model_.defaultScene = 0;
        // Only now is the buffer complete; views store offsets, not pointers, so moving the bytes
        // does not disturb them.
        model_.buffers[0].data = std::move(buffer_);
        // model_ is a member, so without std::move the whole model would be copied.
        return std::move(model_);
    }

private:
    void AddMaterials() {
        tinygltf::Material blueprint;
        blueprint.name = "Blueprint";
        blueprint.pbrMetallicRoughness.baseColorFactor = {0.25, 0.55, 1.0, 0.22};
        blueprint.pbrMetallicRoughness.metallicFactor = 0.0;
        blueprint.pbrMetallicRoughness.roughnessFactor = 1.0;
        blueprint.emissiveFactor = {0.05, 0.2, 0.5};
        // glTF materials are opaque by default; without BLEND the alpha of 0.22 would be ignored.
        blueprint.alphaMode = "BLEND";
        blueprint.extras =
                Value(Value::Object{{Key(ContentFormat::SHADER_KEY),
                                     Value(std::string(ContentFormat::BLUEPRINT_SHADER))}});
        // The blueprint has to be the first material, because AddPiece writes its index as a
        // literal 0.
        model_.materials.push_back(blueprint);
        // The first used finish gets materials 1 and 2, the next 3 and 4, and so on.
        for (Finish finish : UsedFinishes()) {
            MaterialIndices indices;
            indices.construction = AddMaterial(finish, ContentFormat::DISSOLVE_SHADER);
            indices.finished = AddMaterial(finish, ContentFormat::PAINTED_SHADER);
            materials_[finish] = indices;
        }
    }

    // Follows the order of ALL_FINISHES, so the order of the parts does not affect the material
    // indices, and finishes that no primitive has add no materials.
    std::vector<Finish> UsedFinishes() const {
        std::vector<Finish> used;
        for (Finish finish : ALL_FINISHES) {
            if (Uses(finish)) {
                used.push_back(finish);
            }
        }
        return used;
    }

    bool Uses(Finish finish) const {
        for (const ProceduralPart& part : vehicle_.parts) {
            for (const ProceduralPiece& piece : part.pieces) {
                for (const PartMesh::Primitive& primitive : piece.mesh.primitives) {
                    if (primitive.finish == finish) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // Makes one of a finish's two variants. Both share colour, metalness and roughness; the
    // dissolve variant also gets an emissive colour and two float properties that start at 0.
    int AddMaterial(Finish finish, std::string_view shader) {
        const glm::vec3 colour = vehicle_.palette.Colour(finish);
        const auto [metallic, roughness] = MetallicRoughness(finish);
        tinygltf::Material material;
        const bool construction = shader == ContentFormat::DISSOLVE_SHADER;
        material.name =
                std::string(construction ? "Construction " : "Finished ") + FinishName(finish);
        material.pbrMetallicRoughness.baseColorFactor = {colour.r, colour.g, colour.b, 1.0};
        material.pbrMetallicRoughness.metallicFactor = metallic;
        material.pbrMetallicRoughness.roughnessFactor = roughness;
        Value::Object extras{{Key(ContentFormat::SHADER_KEY), Value(std::string(shader))}};
        if (construction) {
            // The glow colour of the dissolving edge; the game drives its strength.
            material.emissiveFactor = {1.0, 0.55, 0.15};
            extras[Key(ContentFormat::FLOAT_PROPERTIES_KEY)] =
                    Value(Value::Object{{Key(ContentFormat::DISSOLVE_PROPERTY), Value(0.0)},
                                        {Key(ContentFormat::GLOW_PROPERTY), Value(0.0)}});
        }
        material.extras = Value(std::move(extras));
        model_.materials.push_back(material);
        return static_cast<int>(model_.materials.size() - 1);
    }

    // A part of one piece becomes a single node that carries both the mesh and the part's name.
    // Otherwise an aggregate node without a mesh holds one child per piece. Children are stored
    // before their aggregate: if the first part has 20 pieces, they are nodes 1 to 20 and the
    // aggregate is node 21.
    int AddPart(const ProceduralPart& part) {
        if (part.pieces.size() == 1) {
            return AddPiece(part, part.pieces.front(), part.name);
        }
        tinygltf::Node aggregate;
        aggregate.name = part.name;
        aggregate.extras = PartExtras(part);
        for (const ProceduralPiece& piece : part.pieces) {
            aggregate.children.push_back(AddPiece(part, piece, piece.name));
        }
        model_.nodes.push_back(aggregate);
        return static_cast<int>(model_.nodes.size() - 1);
    }

    // Used for aggregates and for pieces, so a sub-part carries the same id and vehicle type as
    // its aggregate. The template refuses a package in which they differ.
    Value PartExtras(const ProceduralPart& part) const {
        return Value(
                Value::Object{{Key(ContentFormat::PART_ID_KEY), Value(static_cast<int>(part.id))},
                              {Key(ContentFormat::VEHICLE_TYPE_KEY),
                               Value(std::string(VehicleTypeName(vehicle_.type)))}});
    }

    // Writes three material sets in stage order: blueprint, construction, finished. Each set has
    // one entry per primitive, in mesh order. Two primitives whose finishes own materials 1, 2 and
    // 3, 4 give [0, 0], [1, 3] and [2, 4].
    int AddPiece(const ProceduralPart& part, const ProceduralPiece& piece,
                 const std::string& name) {
        tinygltf::Node node;
        node.name = name;
        node.mesh = AddMesh(piece.mesh, name);
        // A glTF node without a translation sits at its parent's origin, so a zero position can be
        // left out.
        if (piece.position != glm::vec3(0.0f)) {
            node.translation = {piece.position.x, piece.position.y, piece.position.z};
        }
        Value::Array blueprint;
        Value::Array construction;
        Value::Array finished;
        for (const PartMesh::Primitive& primitive : piece.mesh.primitives) {
            blueprint.push_back(Value(0));
            // at() throws for a finish that AddMaterials did not register, rather than quietly
            // adding index 0, the blueprint.
            construction.push_back(Value(materials_.at(primitive.finish).construction));
            finished.push_back(Value(materials_.at(primitive.finish).finished));
        }
        // Starts from a copy of the common extras, to which the keys only pieces have are added.
        Value::Object extras = PartExtras(part).Get<Value::Object>();
        extras[Key(ContentFormat::STAGE_MATERIALS_KEY)] =
                Value(Value::Array{Value(blueprint), Value(construction), Value(finished)});
        extras[Key(ContentFormat::MIN_DISSOLVE_KEY)] = Value(GlbWriter::MIN_DISSOLVE);
        extras[Key(ContentFormat::MAX_DISSOLVE_KEY)] = Value(GlbWriter::MAX_DISSOLVE);
        node.extras = Value(std::move(extras));
        model_.nodes.push_back(node);
        return static_cast<int>(model_.nodes.size() - 1);
    }

    // Identical geometry is stored once and shared by every node that shows it.
    int AddMesh(const PartMesh& mesh, const std::string& name) {
        // The key is the raw bytes of finishes, positions, normals and indices. Meshes are shared
        // only on an exact match: the smallest difference in a float, or another finish, gives a
        // mesh of its own.
        std::string key;
        for (const PartMesh::Primitive& primitive : mesh.primitives) {
            key.push_back(static_cast<char>(primitive.finish));
            Append(key, primitive.positions);
            Append(key, primitive.normals);
            Append(key, primitive.indices);
        }
        // A shared mesh keeps the name of the piece that came first. Position is not part of the
        // key because it belongs to the node, so equal pieces in different places can share.
        if (const auto found = meshes_.find(key); found != meshes_.end()) {
            return found->second;
        }
        tinygltf::Mesh gltfMesh;
        gltfMesh.name = name;
        for (const PartMesh::Primitive& primitive : mesh.primitives) {
            tinygltf::Primitive gltfPrimitive;
            gltfPrimitive.mode = TINYGLTF_MODE_TRIANGLES;
            // glTF requires minimum and maximum values for positions but not for normals.
            gltfPrimitive.attributes["POSITION"] = AddVectors(primitive.positions, true);
            gltfPrimitive.attributes["NORMAL"] = AddVectors(primitive.normals, false);
            gltfPrimitive.indices = AddIndices(primitive.indices, primitive.positions.size());
            // Primitives keep their order, which the entries of the stage material sets rely on.
            gltfMesh.primitives.push_back(gltfPrimitive);
        }
        model_.meshes.push_back(gltfMesh);
        const int index = static_cast<int>(model_.meshes.size() - 1);
        meshes_.emplace(std::move(key), index);
        return index;
    }

    // Copies memory as it lies, so T must be a plain type without padding, such as uint32_t or a
    // vector of three floats.
    template <typename T>
    static void Append(std::string& key, const std::vector<T>& values) {
        const std::size_t size = values.size() * sizeof(T);
        const std::size_t start = key.size();
        key.resize(start + size);
        std::memcpy(key.data() + start, values.data(), size);
    }

    // Appends data to the shared buffer and pads it with zeros to a multiple of 4, so the next
    // view starts aligned for floats and 32-bit indices. Three 16-bit indices take 6 bytes: the
    // buffer grows by 8, while byteLength stays 6. The data must not point into buffer_, since the
    // resize can move it.
    int AddView(const void* data, std::size_t size, int target) {
        const std::size_t offset = buffer_.size();
        buffer_.resize(offset + ((size + 3) / 4) * 4, 0);
        std::memcpy(buffer_.data() + offset, data, size);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = offset;
        view.byteLength = size;
        view.target = target;
        model_.bufferViews.push_back(view);
        return static_cast<int>(model_.bufferViews.size() - 1);
    }

    // Flattens the vectors to x, y, z floats and describes them with an accessor. With bounds, the
    // list must not be empty, because the search starts from its first element.
    int AddVectors(const std::vector<glm::vec3>& vectors, bool withBounds) {
        std::vector<float> values;
        for (const glm::vec3& v : vectors) {
            values.insert(values.end(), {v.x, v.y, v.z});
        }
        tinygltf::Accessor accessor;
        accessor.bufferView =
                AddView(values.data(), values.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.type = TINYGLTF_TYPE_VEC3;
        accessor.count = vectors.size();
        if (withBounds) {
            // Starting from a real vector and not from zero keeps the box tight: x values from 2
            // to 5 give a minimum of 2.
            glm::vec3 low = vectors.front();
            glm::vec3 high = vectors.front();
            for (const glm::vec3& v : vectors) {
                low = glm::min(low, v);
                high = glm::max(high, v);
            }
            accessor.minValues = {low.x, low.y, low.z};
            accessor.maxValues = {high.x, high.y, high.z};
        }
        model_.accessors.push_back(accessor);
        return static_cast<int>(model_.accessors.size() - 1);
    }

    int AddIndices(const std::vector<uint32_t>& indices, std::size_t vertexCount) {
        tinygltf::Accessor accessor;
        // Expects indices below vertexCount. With at most 65535 vertices the highest index is
        // 65534, which fits 16 bits and stays clear of 65535, the value glTF reserves for
        // primitive restart.
        if (vertexCount <= 0xffff) {
            const std::vector<uint16_t> small(indices.begin(), indices.end());
            accessor.bufferView = AddView(small.data(), small.size() * sizeof(uint16_t),
                                          TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        } else {
            accessor.bufferView = AddView(indices.data(), indices.size() * sizeof(uint32_t),
                                          TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        }
        accessor.type = TINYGLTF_TYPE_SCALAR;
        // Counts indices, not triangles or bytes, so it is the same for both widths.
        accessor.count = indices.size();
        model_.accessors.push_back(accessor);
        return static_cast<int>(model_.accessors.size() - 1);
    }

    const ProceduralVehicle& vehicle_;
    tinygltf::Model model_;
    // Geometry bytes gathered so far; its size is the offset of the next view.
    std::vector<uint8_t> buffer_;
    std::map<Finish, MaterialIndices> materials_;
    // From a mesh's geometry bytes to its index in model_.meshes.
    std::map<std::string, int> meshes_;
};

}  // namespace

std::vector<uint8_t> GlbWriter::Write(const ProceduralVehicle& vehicle) {
    const tinygltf::Model model = ModelWriter(vehicle).Write();
    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    // The two flags turn pretty printing off and binary output on, which makes this a .glb and not
    // JSON text.
    if (!writer.WriteGltfSceneToStream(&model, stream, false, true)) {
        throw std::runtime_error(vehicle.key + ": writing the package failed");
    }
    const std::string bytes = stream.str();
    // Converts the stream's chars to unsigned bytes one by one.
    return {bytes.begin(), bytes.end()};
}

}  // namespace tankyard
