/*
 * Turns a content package into a template that builds vehicle objects. The package is checked
 * first, then its meshes and materials are converted once into a prepared vehicle, and the builder
 * walks the prepared node tree each time the template makes an instance. Nodes refer to children,
 * meshes and materials by index, so the converted lists must keep the package's order. Game
 * objects and components are new for each instance, while meshes and materials are shared between
 * them.
 */
#include "vehicles/VehicleTemplate.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "content/ContentFormatError.h"
#include "content/ContentValidator.h"
#include "design/GameDesign.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "vehicles/AggregateVehiclePart.h"
#include "vehicles/MaterialVehiclePart.h"
#include "vehicles/Vehicle.h"

namespace tankyard {
namespace {

// What every instance of one package shares: the node tree, and the meshes and materials made
// once from the package.
struct PreparedVehicle {
    // A copy, so that building an instance later does not need the package.
    std::vector<ContentNode> nodes;
    std::size_t root = 0;
    VehicleType vehicleType = VehicleType::COMING_SOON;
    std::vector<std::shared_ptr<const engine::Mesh>> meshes;
    engine::MaterialList materials;
};

// Uses find so that a type without a design is reported as a format error of the package, not as a
// failed map lookup.
const VehicleGameDesign& DesignOf(const ContentPackage& package) {
    const auto& designs = GameDesign::VEHICLES_BY_TYPE();
    const auto found = designs.find(package.vehicleType);
    if (found == designs.end()) {
        throw ContentFormatError("package holds the vehicle type " +
                                 std::string(VehicleTypeName(package.vehicleType)) +
                                 ", which is not one of the game's vehicles");
    }
    return *found->second;
}

// Has to run before the conversion and the building, which use indexes and optional values without
// checks of their own. All problems go into one message, separated by semicolons.
void CheckPackage(const ContentPackage& package) {
    const VehicleGameDesign& design = DesignOf(package);
    const std::vector<std::string> problems = ContentValidator::ValidatePackage(package, design);
    if (problems.empty()) {
        return;
    }
    std::string message = std::string(design.Name()) + " package cannot be shown: ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        message += (i == 0 ? "" : "; ") + problems[i];
    }
    throw ContentFormatError(message);
}

// Area-weighted vertex normals, for a primitive that came without any.
std::vector<glm::vec3> ComputeNormals(const ContentMesh::Primitive& primitive) {
    std::vector<glm::vec3> normals(primitive.positions.size(), glm::vec3(0.0f));
    // Takes whole triangles only: with 7 indices it handles those at 0 and 3 and ignores the last
    // one.
    for (std::size_t i = 0; i + 2 < primitive.indices.size(); i += 3) {
        const uint32_t a = primitive.indices[i];
        const uint32_t b = primitive.indices[i + 1];
        const uint32_t c = primitive.indices[i + 2];
        const glm::vec3 pa = glm::make_vec3(primitive.positions[a].data());
        // Left at its full length, which is twice the triangle's area; adding it up unnormalized
        // is what gives large faces more weight.
        const glm::vec3 face = glm::cross(glm::make_vec3(primitive.positions[b].data()) - pa,
                                          glm::make_vec3(primitive.positions[c].data()) - pa);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out, has a zero sum; it points up
        // instead of being divided by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    return normals;
}

// One engine mesh per package mesh, one sub-mesh per primitive in primitive order, so that
// material i of a set draws primitive i.
std::shared_ptr<const engine::Mesh> ConvertMesh(const ContentMesh& source) {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;
    std::vector<engine::Mesh::SubMesh> subMeshes;
    for (const ContentMesh::Primitive& primitive : source.primitives) {
        // The primitives count their vertices from 0 but share one vertex array here. After a
        // first primitive of 4 positions, index 0 of the second becomes 4.
        const auto base = static_cast<uint32_t>(positions.size());
        for (const auto& position : primitive.positions) {
            positions.push_back(glm::make_vec3(position.data()));
        }
        // Normals run parallel to positions, so a primitive without any must still add one for
        // each of its positions, or those of later primitives would shift.
        if (primitive.normals.empty()) {
            const std::vector<glm::vec3> computed = ComputeNormals(primitive);
            normals.insert(normals.end(), computed.begin(), computed.end());
        } else {
            for (const auto& normal : primitive.normals) {
                normals.push_back(glm::make_vec3(normal.data()));
            }
        }
        // Start and length, taken before the indices are added: primitives of 6 and 3 indices give
        // {0, 6} and {6, 3}.
        subMeshes.push_back({static_cast<uint32_t>(indices.size()),
                             static_cast<uint32_t>(primitive.indices.size())});
        for (uint32_t index : primitive.indices) {
            indices.push_back(base + index);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(positions), std::move(normals),
                                               std::move(indices));
    mesh->SetName(source.name);
    mesh->SetSubMeshes(std::move(subMeshes));
    return mesh;
}

std::shared_ptr<engine::Material> ConvertMaterial(const ContentMaterial& source) {
    auto material = std::make_shared<engine::Material>(source.name, source.shader);
    material->SetColor(glm::make_vec4(source.baseColor.data()));
    // The free properties go first, so that the material's own metallic, roughness and emission
    // values win when a name appears in both.
    for (const auto& [property, value] : source.floatProperties) {
        material->SetFloat(property, value);
    }
    material->SetFloat(VehicleTemplate::METALLIC_PROPERTY, source.metallic);
    material->SetFloat(VehicleTemplate::ROUGHNESS_PROPERTY, source.roughness);
    material->SetFloat(VehicleTemplate::EMISSION_RED_PROPERTY, source.emissive[0]);
    material->SetFloat(VehicleTemplate::EMISSION_GREEN_PROPERTY, source.emissive[1]);
    material->SetFloat(VehicleTemplate::EMISSION_BLUE_PROPERTY, source.emissive[2]);
    return material;
}

std::shared_ptr<const PreparedVehicle> Prepare(const ContentPackage& package) {
    auto prepared = std::make_shared<PreparedVehicle>();
    prepared->nodes = package.nodes;
    prepared->root = package.root;
    prepared->vehicleType = package.vehicleType;
    for (const ContentMesh& mesh : package.meshes) {
        prepared->meshes.push_back(ConvertMesh(mesh));
    }
    for (const ContentMaterial& material : package.materials) {
        prepared->materials.push_back(ConvertMaterial(material));
    }
    return prepared;
}

// glTF places nodes by a matrix; the engine by position, rotation and scale. A mirroring matrix
// becomes a negative scale along x.
void ApplyTransform(engine::Transform& transform, const std::array<float, 16>& matrix) {
    // Both glTF and glm store matrices by column, so the array is read as it is; column 3 is the
    // translation.
    const glm::mat4 local = glm::make_mat4(matrix.data());
    glm::mat3 axes(local);
    glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // Column lengths are never negative, so a mirroring shows only in the sign of the determinant.
    // Which axis was mirrored does not matter: a diagonal of 2, -3, 4 becomes scale -2, 3, 4 with
    // a half turn about z, which is the same matrix.
    if (glm::determinant(axes) < 0.0f) {
        scale.x = -scale.x;
    }
    transform.SetLocalPosition(glm::vec3(local[3]));
    transform.SetLocalScale(scale);
    // A zero scale leaves no direction to recover and would divide by zero, so the rotation is
    // then not set.
    if (scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f) {
        // Dividing by the signed scale leaves a pure rotation, which quat_cast needs; the final
        // normalize removes rounding errors.
        axes[0] /= scale.x;
        axes[1] /= scale.y;
        axes[2] /= scale.z;
        transform.SetLocalRotation(glm::normalize(glm::quat_cast(axes)));
    }
}

// Builds instances from prepared data that it shares and never changes, so one builder can serve
// repeated calls.
class VehicleBuilder {
public:
    explicit VehicleBuilder(std::shared_ptr<const PreparedVehicle> prepared)
        : prepared_(std::move(prepared)) {}

    std::unique_ptr<engine::GameObject> Build() const {
        const ContentNode& rootNode = prepared_->nodes[prepared_->root];
        auto root = std::make_unique<engine::GameObject>(rootNode.name);
        ApplyTransform(root->GetTransform(), rootNode.localTransform);
        std::vector<VehiclePart*> parts;
        // Only children that hold a part are followed; any other child is left out along with
        // everything below it.
        for (std::size_t child : rootNode.children) {
            if (prepared_->nodes[child].part) {
                parts.push_back(&BuildPart(*root, child));
            }
        }
        // Added last because it takes the finished list of top-level parts. The instance also gets
        // a template over the same prepared data, so building another from it converts nothing
        // again.
        root->AddComponent<Vehicle>(std::move(parts)).SetTemplate(Template(prepared_));
        return root;
    }

    static engine::ObjectTemplate Template(std::shared_ptr<const PreparedVehicle> prepared) {
        // The callback owns a builder, and through it a share of the prepared data, which thus
        // lives as long as any template that uses it.
        return engine::ObjectTemplate(
                [builder = VehicleBuilder(std::move(prepared))] { return builder.Build(); });
    }

private:
    // Needs a node that has a part. A node with a mesh becomes a material part and its children
    // are not visited; one without becomes an aggregate, whose sub-parts are built first, depth
    // first, because its component takes them on creation.
    VehiclePart& BuildPart(engine::GameObject& parent, std::size_t index) const {
        const ContentNode& node = prepared_->nodes[index];
        engine::GameObject& object = parent.CreateChild(node.name);
        ApplyTransform(object.GetTransform(), node.localTransform);
        if (node.mesh) {
            return BuildMaterialPart(object, node);
        }
        std::vector<VehiclePart*> subParts;
        for (std::size_t child : node.children) {
            if (prepared_->nodes[child].part) {
                subParts.push_back(&BuildPart(object, child));
            }
        }
        return object.AddComponent<AggregateVehiclePart>(node.part->id, prepared_->vehicleType,
                                                         std::move(subParts));
    }

    // Needs a node with both a mesh and a part, at least one stage material set, and both dissolve
    // limits.
    VehiclePart& BuildMaterialPart(engine::GameObject& object, const ContentNode& node) const {
        const ContentPart& part = *node.part;
        std::vector<MaterialsContainer> sets;
        for (const auto& set : part.stageMaterials) {
            engine::MaterialList materials;
            for (std::size_t material : set) {
                // Copies the pointer, not the material, so instances refer to the same material
                // objects.
                materials.push_back(prepared_->materials[material]);
            }
            sets.emplace_back(std::move(materials));
        }
        auto& renderer = object.AddComponent<engine::Renderer>();
        renderer.SetMesh(prepared_->meshes[*node.mesh]);
        // Must come before the sets are moved into the part below. The renderer starts with the
        // first set.
        renderer.SetSharedMaterials(sets.front());
        auto& materialPart = object.AddComponent<MaterialVehiclePart>(
                part.id, prepared_->vehicleType, std::move(sets), *part.minDissolve,
                *part.maxDissolve);
        // The renderer sits on the same game object as the part that is given this pointer.
        materialPart.SetModelRenderer(&renderer);
        return materialPart;
    }

    std::shared_ptr<const PreparedVehicle> prepared_;
};

}  // namespace

// Throws ContentFormatError before converting anything when the package does not pass the check.
// The package is no longer needed once this returns.
engine::ObjectTemplate VehicleTemplate::FromPackage(const ContentPackage& package) {
    CheckPackage(package);
    return VehicleBuilder::Template(Prepare(package));
}

}  // namespace tankyard
