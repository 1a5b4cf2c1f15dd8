/*
 * Projects vehicle pieces orthographically onto a camera plane, lights them per vertex and hands
 * their triangles to a software rasteriser. The projected bounds are measured first, because both
 * the scale and the centring depend on them. Drawing then goes to a buffer enlarged by the
 * supersampling factor, which is resolved at the end. Fitting and drawing use the same camera and
 * projection, so a scale fitted to one set of pieces can be reused for another seen from the same
 * angles.
 */
#include "PieceRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

#include "SoftwareRasteriser.h"

namespace tankyard {
namespace {

struct Camera {
    glm::vec3 right;
    glm::vec3 up;
    glm::vec3 forward;
};

// Yaw 0 looks straight at the front, with right along +x. The pitch must stay short of straight up
// or down, where forward is parallel to the y axis and the cross product has almost no length to
// normalise.
Camera MakeCamera(const PieceRenderer::View& view) {
    const float yaw = glm::radians(view.yawDegrees);
    const float pitch = glm::radians(view.pitchDegrees);
    // The camera sits in front (+z), to the left (-x) and above, looking back at the vehicle.
    const glm::vec3 toCamera(-std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                             std::cos(yaw) * std::cos(pitch));
    Camera camera;
    camera.forward = -toCamera;
    camera.right = glm::normalize(glm::cross(camera.forward, glm::vec3(0, 1, 0)));
    camera.up = glm::cross(camera.right, camera.forward);
    return camera;
}

// Starts inverted so that the first point replaces both corners. Without points it stays inverted:
// FitScale then clamps the negative size and the centre comes out as 0.
struct Bounds {
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
};

Bounds ScreenBounds(const std::vector<const ProceduralPiece*>& pieces, const Camera& camera) {
    Bounds bounds;
    for (const ProceduralPiece* piece : pieces) {
        for (const PartMesh::Primitive& primitive : piece->mesh.primitives) {
            for (const glm::vec3& position : primitive.positions) {
                const glm::vec3 p = position + piece->position;
                // Up is negated because image rows run downwards. Render must project in the same
                // way, or the pieces would be off centre.
                const glm::vec2 s(glm::dot(p, camera.right), -glm::dot(p, camera.up));
                bounds.low = glm::min(bounds.low, s);
                bounds.high = glm::max(bounds.high, s);
            }
        }
    }
    return bounds;
}

// Both lights are tied to the camera and turn with the view, while the sky term follows the
// vehicle's own y axis. Normals must have unit length. A face pointing straight down that neither
// light reaches still gets 0.18 of its base colour.
glm::vec3 Shade(glm::vec3 base, glm::vec3 normal, const Camera& camera, float shininess) {
    const glm::vec3 key =
            glm::normalize(-0.35f * camera.right + 0.8f * camera.up - 0.45f * camera.forward);
    const glm::vec3 fill =
            glm::normalize(0.7f * camera.right + 0.1f * camera.up - 0.5f * camera.forward);
    const float sky = 0.5f + 0.5f * normal.y;
    const float diffuse = 0.95f * std::max(0.0f, glm::dot(normal, key)) +
                          0.25f * std::max(0.0f, glm::dot(normal, fill)) + 0.18f + 0.22f * sky;
    // The direction to the viewer is -forward at every point, as there is no perspective.
    const glm::vec3 half = glm::normalize(key - camera.forward);
    const float specular = shininess * std::pow(std::max(0.0f, glm::dot(normal, half)), 28.0f);
    return base * diffuse + glm::vec3(specular);
}

float Shininess(Finish finish) {
    switch (finish) {
        case Finish::STEEL:
            return 0.25f;
        case Finish::BRASS:
            return 0.4f;
        case Finish::RUBBER:
        case Finish::PRIMER:
            return 0.02f;
        default:
            return 0.08f;
    }
}

}  // namespace

// Gives pixels per metre of the final image, before supersampling, and ignores
// view.pixelsPerMetre. At 128 pixels and a margin of 0.06, 112.64 are usable, so pieces 5.12 m
// wide and 2 m high get min(22, 56.32) = 22. The margin must stay below 0.5 for a positive scale.
float PieceRenderer::FitScale(const std::vector<const ProceduralPiece*>& pieces, const View& view) {
    const Bounds bounds = ScreenBounds(pieces, MakeCamera(view));
    const glm::vec2 size = glm::max(bounds.high - bounds.low, glm::vec2(1e-3f));
    const float usable = 1.0f - 2.0f * view.margin;
    return std::min(static_cast<float>(view.width) * usable / size.x,
                    static_cast<float>(view.height) * usable / size.y);
}

RgbaImage PieceRenderer::Render(const std::vector<const ProceduralPiece*>& pieces,
                                const Palette& palette, const View& view) {
    const Camera camera = MakeCamera(view);
    const Bounds bounds = ScreenBounds(pieces, camera);
    const float scale =
            (view.pixelsPerMetre > 0.0f ? view.pixelsPerMetre : FitScale(pieces, view)) *
            static_cast<float>(view.supersampling);
    const glm::vec2 centre = (bounds.low + bounds.high) * 0.5f;
    const glm::vec2 imageCentre(static_cast<float>(view.width * view.supersampling) * 0.5f,
                                static_cast<float>(view.height * view.supersampling) * 0.5f);
    SoftwareRasteriser rasteriser(view.width * view.supersampling,
                                  view.height * view.supersampling);
    for (const ProceduralPiece* piece : pieces) {
        for (const PartMesh::Primitive& primitive : piece->mesh.primitives) {
            const glm::vec3 base = palette.Colour(primitive.finish);
            std::vector<glm::vec3> screen;
            std::vector<glm::vec3> colours;
            // Needs one normal for each position, since both are read with the same index.
            for (std::size_t i = 0; i < primitive.positions.size(); ++i) {
                const glm::vec3 p = primitive.positions[i] + piece->position;
                const glm::vec2 s(glm::dot(p, camera.right), -glm::dot(p, camera.up));
                const glm::vec2 pixel = (s - centre) * scale + imageCentre;
                // The third coordinate is depth along the view direction: larger means further
                // away.
                screen.emplace_back(pixel.x, pixel.y, glm::dot(p, camera.forward));
                colours.push_back(
                        Shade(base, primitive.normals[i], camera, Shininess(primitive.finish)));
            }
            for (std::size_t i = 0; i + 2 < primitive.indices.size(); i += 3) {
                const uint32_t a = primitive.indices[i];
                const uint32_t b = primitive.indices[i + 1];
                const uint32_t c = primitive.indices[i + 2];
                rasteriser.Triangle(screen[a], screen[b], screen[c], colours[a], colours[b],
                                    colours[c]);
            }
        }
    }
    return rasteriser.Resolve(view.supersampling);
}

}  // namespace tankyard
