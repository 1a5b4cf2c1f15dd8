#include "desktop/SceneRenderer.h"

#include "desktop/Palette.h"
#include "engine/Bounds.h"
#include "engine/Mesh.h"

#include <algorithm>
#include <optional>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace tankyard {
namespace {

// Four samples smooth the edges of the vehicle's many thin parts (barrels, track links) at a
// cost a software renderer still carries, since surfaces are only drawn when they change.
constexpr int SURFACE_SAMPLES = 4;

// A triangle that covers the screen, made from the vertex index alone. Each pixel's colour
// follows the elevation of its view ray, so the horizon of the sky meets the ground's haze
// wherever the camera looks.
constexpr const char* SKY_VERTEX = R"(#version 330 core
uniform mat4 inverseViewProjection;
out vec3 rayDirection;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 nearPoint = inverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 farPoint = inverseViewProjection * vec4(corner, 1.0, 1.0);
    rayDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

constexpr const char* SKY_FRAGMENT = R"(#version 330 core
in vec3 rayDirection;
uniform vec4 topColor;
uniform vec4 horizonColor;
uniform vec4 sunColor;
uniform vec3 sunDirection;
out vec4 color;
void main() {
    vec3 ray = normalize(rayDirection);
    float elevation = clamp(ray.y, 0.0, 1.0);
    vec3 sky = mix(horizonColor.rgb, topColor.rgb, pow(smoothstep(0.0, 0.28, elevation), 0.6));
    float glow = pow(max(dot(ray, -sunDirection), 0.0), 24.0);
    color = vec4(sky + sunColor.rgb * glow * 0.35, 1.0);
})";

constexpr const char* WORLD_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 normalMatrix;
uniform mat4 view;
uniform mat4 projection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 localPosition;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = mat3(normalMatrix) * normal;
    localPosition = position;
    gl_Position = projection * view * world;
})";

// Haze blends distant surfaces into the horizon colour so that the plane has no hard edge;
// every surface of the yard fades the same way.
constexpr const char* HAZE = R"(
uniform vec3 cameraPosition;
uniform vec4 hazeColor;
uniform float hazeDistance;
float Haze(vec3 position) {
    return clamp(pow(length(position - cameraPosition) / hazeDistance, 1.6), 0.0, 1.0);
}
)";

// The sun and sky light on the ground, with a faint grid of yard slabs.
constexpr const char* GROUND_FRAGMENT = R"(
in vec3 worldPosition;
in vec3 worldNormal;
uniform vec4 nearColor;
uniform vec4 farColor;
uniform vec4 lineColor;
uniform vec4 sunColor;
uniform vec3 sunDirection;
out vec4 color;
void main() {
    float diffuse = max(dot(normalize(worldNormal), -sunDirection), 0.0);
    float distanceToCamera = length(worldPosition - cameraPosition);
    vec3 surface = mix(nearColor.rgb, farColor.rgb, clamp(distanceToCamera / hazeDistance, 0.0, 1.0));
    // Slab joints two units apart, about a pixel and a half wide whatever the distance, fading
    // out before they get dense enough to shimmer.
    vec2 slab = worldPosition.xz / 2.0;
    vec2 joint = abs(fract(slab - 0.5) - 0.5) / (fwidth(slab) * 1.5);
    float onJoint = 1.0 - min(min(joint.x, joint.y), 1.0);
    float jointFade = 1.0 - smoothstep(10.0, 35.0, distanceToCamera);
    surface = mix(surface, lineColor.rgb, onJoint * jointFade);
    vec3 lit = surface * (0.45 + 0.55 * diffuse * sunColor.rgb);
    color = vec4(mix(lit, hazeColor.rgb, Haze(worldPosition)), 1.0);
})";

// A vehicle's surfaces, compiled once for each KIND: a painted surface, the built share of a part
// under construction, a blueprint, and the share of a part under construction still to be
// built. Only the kinds that cut surfaces away discard, so the others keep the early depth test.
// The package colours are linear, so surfaces are lit in linear light and shown in sRGB.
constexpr const char* SURFACE_FRAGMENT = R"(
#define PAINTED 0
#define BUILDING 1
#define BLUEPRINT 2
#define UNBUILT 3
in vec3 worldPosition;
in vec3 worldNormal;
uniform vec4 baseColor;
uniform float metallic;
uniform float roughness;
uniform vec3 emission;
uniform float dissolve;
uniform float glow;
uniform vec2 heightRange;
uniform vec3 keyDirection;
uniform vec3 keyColor;
uniform vec3 fillDirection;
uniform vec3 fillColor;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec4 ghostColor;
uniform vec3 ghostEdgeColor;
out vec4 color;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1) * 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

// A part is built from the bottom up behind a ragged front: the height within the part, broken
// up by noise, spread over 0 to 1 so that "_Progress" 0.5 shows about half of it.
float DissolveNoise(vec3 p) {
    float n = 0.6 * Noise(p * 3.1) + 0.4 * Noise(p * 9.7);
    float height = clamp((p.y - heightRange.x) / max(heightRange.y - heightRange.x, 0.01), 0.0, 1.0);
    return clamp(0.62 * height + 0.38 * (n - 0.1) / 0.8, 0.0, 1.0);
}

vec3 Shade(vec3 albedo, vec3 n, vec3 v) {
    float key = max(dot(n, -keyDirection), 0.0);
    float fill = max(dot(n, -fillDirection), 0.0);
    // Surfaces close to the ground get less of the sky: the vehicle sits on the yard.
    float occlusion = mix(0.5, 1.0, smoothstep(0.0, 1.1, worldPosition.y));
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * occlusion;
    vec3 diffuse = albedo * (1.0 - 0.6 * metallic) * (key * keyColor + fill * fillColor + ambient);
    vec3 h = normalize(v - keyDirection);
    float shininess = mix(90.0, 6.0, clamp(roughness, 0.0, 1.0));
    vec3 f0 = mix(vec3(0.04), albedo, metallic);
    vec3 specular = f0 * pow(max(dot(n, h), 0.0), shininess) * key * keyColor * (shininess + 8.0) / 25.0;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 4.0) * 0.06 * occlusion;
    return diffuse + specular + rim * skyLight;
}

void main() {
    vec3 v = normalize(cameraPosition - worldPosition);
    vec3 n = normalize(worldNormal);
    n = dot(n, v) < 0.0 ? -n : n;
    float haze = Haze(worldPosition);
#if KIND == BLUEPRINT || KIND == UNBUILT
#if KIND == UNBUILT
    if (DissolveNoise(worldPosition) <= dissolve) {
        discard;
    }
#endif
    float facing = 1.0 - abs(dot(n, v));
    vec3 lines = abs(fract(worldPosition * 4.0 - 0.5) - 0.5) / (fwidth(worldPosition * 4.0) * 1.2);
    float onLine = 1.0 - min(min(lines.x, min(lines.y, lines.z)), 1.0);
    // Blue enough to read as a blueprint over the yard and over finished parts alike.
    vec3 ghost = mix(ghostColor.rgb, vec3(0.06, 0.24, 0.80), 0.6) + emission * 0.25 +
                 ghostEdgeColor * (pow(facing, 2.0) * 0.5 + onLine * 0.5);
    float alpha = clamp(max(ghostColor.a, 0.5) + pow(facing, 2.5) * 0.3 + onLine * 0.2, 0.0, 0.92);
    color = vec4(mix(ghost, hazeColor.rgb, haze), alpha * (1.0 - haze));
#else
    vec3 linear = Shade(baseColor.rgb, n, v);
#if KIND == BUILDING
    float noise = DissolveNoise(worldPosition);
    if (noise > dissolve) {
        discard;
    }
    // The front where the part is being built: a thin weld line always, flaring with the
    // glow of a purchase.
    float edge = 1.0 - smoothstep(0.0, 0.08, dissolve - noise);
    linear += emission * edge * (0.4 + 3.0 * glow) + emission * glow * 0.15;
#endif
    vec3 shown = pow(max(linear, vec3(0.0)), vec3(1.0 / 2.2));
    color = vec4(mix(shown, hazeColor.rgb, haze), 1.0);
#endif
})";

// A soft rounded box of shadow on the ground.
constexpr const char* SHADOW_FRAGMENT = R"(
in vec3 worldPosition;
uniform vec2 center;
uniform vec2 halfSize;
uniform float softness;
uniform float strength;
uniform vec4 shadowColor;
out vec4 color;
void main() {
    vec2 q = abs(worldPosition.xz - center) - halfSize;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
    float shade = strength * (1.0 - smoothstep(-softness, softness, outside));
    color = vec4(shadowColor.rgb, shade * (1.0 - Haze(worldPosition)));
})";

// The progress ring in a flat square: a dark track, filled clockwise from the vehicle's front
// (+Z) as seen from above, on a faint round pad. SceneSnapshot knows where the fill lies, to
// draw a moved fill anew along its arc only.
constexpr const char* RING_FRAGMENT = R"(
in vec3 worldPosition;
in vec3 localPosition;
uniform float radius;
uniform float fillAmount;
uniform vec4 trackColor;
uniform vec4 fillColor;
uniform vec4 padColor;
out vec4 color;
const float INNER = 0.87;
const float TAU = 6.2831853;
void main() {
    vec2 p = localPosition.xz / radius;
    float r = length(p);
    float pixel = fwidth(r) * 1.2;
    float band = smoothstep(INNER - pixel, INNER + pixel, r) * (1.0 - smoothstep(1.0 - pixel, 1.0 + pixel, r));
    float pad = 1.0 - smoothstep(INNER - pixel * 2.0, INNER, r);
    float turn = fract(atan(-p.x, p.y) / TAU + 1.0);
    // Soft across one pixel along the ring, measured as arc length.
    float filled = clamp((fillAmount - turn) * TAU * r / pixel + 0.5, 0.0, 1.0);
    filled = fillAmount >= 1.0 ? 1.0 : filled;
    // The inner half of the band is a little brighter, as if the ring were bevelled.
    float bevel = 1.0 + 0.25 * (1.0 - smoothstep(INNER, 1.0, r));
    vec4 ring = mix(trackColor, vec4(fillColor.rgb * bevel, fillColor.a), filled);
    vec4 shown = mix(padColor * pad, ring, band);
    color = vec4(mix(shown.rgb, hazeColor.rgb, Haze(worldPosition)), shown.a);
})";

std::string WorldFragment(const char* body, const std::string& defines = "") {
    return "#version 330 core\n" + defines + HAZE + body;
}

std::string SurfaceFragment(int kind) {
    return WorldFragment(SURFACE_FRAGMENT, "#define KIND " + std::to_string(kind) + "\n");
}

const glm::vec3 DEFAULT_SUN_DIRECTION = glm::normalize(glm::vec3(-0.4F, -1.0F, -0.6F));

// Surfaces that reach this close to the ground (tracks, wheels, the lower hull) make the
// footprint of the contact shadow; a barrel high above it does not.
constexpr float CONTACT_HEIGHT = 0.6F;

// Beyond this distance from the camera every surface has faded into the horizon colour.
constexpr float HAZE_DISTANCE = 70.0F;

bool IsVehicleSurface(SurfaceShader shader) {
    return shader == SurfaceShader::Blueprint || shader == SurfaceShader::Dissolve ||
           shader == SurfaceShader::Painted;
}

// What a look is drawn as in the solid pass, or in the passes of translucent surfaces.
std::optional<SceneRenderer::SurfaceKind> KindIn(SurfaceShader shader, bool translucentPass) {
    using Kind = SceneRenderer::SurfaceKind;
    switch (shader) {
        case SurfaceShader::Lit:
        case SurfaceShader::Painted:
            return translucentPass ? std::nullopt : std::optional(Kind::Painted);
        case SurfaceShader::Dissolve:
            return translucentPass ? Kind::Unbuilt : Kind::Building;
        case SurfaceShader::Blueprint:
            return translucentPass ? std::optional(Kind::Blueprint) : std::nullopt;
        case SurfaceShader::ProgressCircle:
            return std::nullopt;
    }
    return std::nullopt;
}

OffscreenTarget::PixelRegion Within(const OffscreenTarget::PixelRegion& region,
                                    const glm::ivec4& viewport) {
    const int left = std::max(region.x, viewport.x);
    const int bottom = std::max(region.y, viewport.y);
    const int right = std::min(region.x + region.width, viewport.x + viewport.z);
    const int top = std::min(region.y + region.height, viewport.y + viewport.w);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

// Draws through the camera's viewport, cut to the region.
void DrawIn(const glm::ivec4& viewport, const OffscreenTarget::PixelRegion& region) {
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.x, region.y, region.width, region.height);
}

void ClearFailedCalls() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

SceneRenderer::Lighting SceneRenderer::Lighting::Of(const SceneSnapshot& scene) {
    Lighting lighting{DEFAULT_SUN_DIRECTION, glm::vec3(Palette::SUN),
                      glm::normalize(glm::vec3(0.6F, -0.35F, 0.7F)),
                      glm::vec3(Palette::FILL_LIGHT)};
    if (!scene.lights.empty()) {
        lighting.keyDirection = scene.lights[0].direction;
        lighting.keyColor = scene.lights[0].color;
    }
    if (scene.lights.size() > 1) {
        lighting.fillDirection = scene.lights[1].direction;
        lighting.fillColor = scene.lights[1].color;
    }
    return lighting;
}

SceneRenderer::SceneRenderer()
    : skyProgram(SKY_VERTEX, SKY_FRAGMENT),
      groundProgram(WORLD_VERTEX, WorldFragment(GROUND_FRAGMENT)),
      paintedProgram(WORLD_VERTEX, SurfaceFragment(0)),
      buildingProgram(WORLD_VERTEX, SurfaceFragment(1)),
      blueprintProgram(WORLD_VERTEX, SurfaceFragment(2)),
      unbuiltProgram(WORLD_VERTEX, SurfaceFragment(3)),
      shadowProgram(WORLD_VERTEX, WorldFragment(SHADOW_FRAGMENT)),
      ringProgram(WORLD_VERTEX, WorldFragment(RING_FRAGMENT)),
      ground(GpuMesh::Plane(GROUND_HALF_SIZE)),
      unitSquare(GpuMesh::Plane(1.0F)),
      multisampled([] {
          GLint maxSamples = 1;
          glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
          return std::min(SURFACE_SAMPLES, std::max(1, maxSamples));
      }()) {
    glGenVertexArrays(1, &emptyVertexArray);
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray);
}

void SceneRenderer::Render(const SceneSnapshot& scene, glm::ivec2 size,
                           const OffscreenTarget::PixelRegion& region, Quality quality) {
    const Lighting lighting = Lighting::Of(scene);
    const BackdropKey key{scene.camera, lighting};
    if (size != backdrop.Size() || key != backdropKey) {
        RenderBackdrop(size, key);
    }
    picture.Resize(size);
    backdrop.CopyTo(picture, region);
    const glm::ivec4& viewport = scene.camera.viewport;
    const OffscreenTarget::PixelRegion drawn = Within(region, viewport);
    DrawIn(viewport, drawn);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawContactShadow(scene, lighting);
    DrawProgressCircles(scene);
    glDisable(GL_BLEND);
    const bool multisample = quality == Quality::Multisampled && BeginMultisampled(size, region);
    if (multisample) {
        DrawIn(viewport, drawn);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawSurfaces(scene, lighting, drawn);
    if (multisample) {
        multisampled.CopyTo(picture, region);
    }
    glDisable(GL_SCISSOR_TEST);
    ForgetGoneMeshes();
}

void SceneRenderer::CopyTo(const OffscreenTarget& frame,
                           const OffscreenTarget::PixelRegion& region) const {
    picture.CopyTo(frame, region);
}

void SceneRenderer::RenderBackdrop(glm::ivec2 size, const BackdropKey& key) {
    backdrop.Resize(size);
    backdrop.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(Palette::SKY_HORIZON.r, Palette::SKY_HORIZON.g, Palette::SKY_HORIZON.b, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::ivec4& viewport = key.camera.viewport;
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    DrawSky(key.camera, key.lighting);
    DrawGround(key.camera, key.lighting);
    backdropKey = key;
}

void SceneRenderer::DrawSky(const CameraView& camera, const Lighting& lighting) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    skyProgram.Use();
    skyProgram.Set("inverseViewProjection", glm::inverse(camera.projection * camera.view));
    skyProgram.Set("sunColor", glm::vec4(lighting.keyColor, 1.0F));
    skyProgram.Set("sunDirection", lighting.keyDirection);
    skyProgram.Set("topColor", Palette::SKY_TOP);
    skyProgram.Set("horizonColor", Palette::SKY_HORIZON);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void SceneRenderer::DrawGround(const CameraView& camera, const Lighting& lighting) {
    groundProgram.Use();
    groundProgram.Set("model", glm::mat4(1.0F));
    groundProgram.Set("normalMatrix", glm::mat4(1.0F));
    groundProgram.Set("view", camera.view);
    groundProgram.Set("projection", camera.projection);
    groundProgram.Set("cameraPosition", camera.position);
    groundProgram.Set("hazeColor", Palette::SKY_HORIZON);
    groundProgram.Set("hazeDistance", HAZE_DISTANCE);
    groundProgram.Set("nearColor", Palette::GROUND_NEAR);
    groundProgram.Set("farColor", Palette::GROUND_FAR);
    groundProgram.Set("lineColor", Palette::GROUND_LINES);
    groundProgram.Set("sunColor", glm::vec4(lighting.keyColor, 1.0F));
    groundProgram.Set("sunDirection", lighting.keyDirection);
    ground.Draw();
}

// The picture so far (backdrop and ground marks) is the multisampled picture's start. A driver
// that cannot copy into a multisampled picture gets surfaces without multisampling.
bool SceneRenderer::BeginMultisampled(glm::ivec2 size, const OffscreenTarget::PixelRegion& region) {
    if (multisampled.Samples() < 2 || copiesIntoMultisampled == false) {
        return false;
    }
    multisampled.Resize(size);
    ClearFailedCalls();
    picture.CopyTo(multisampled, region);
    if (!copiesIntoMultisampled) {
        copiesIntoMultisampled = glGetError() == GL_NO_ERROR;
    }
    return *copiesIntoMultisampled;
}

// The vehicle stands on the yard: a wide, faint shadow around the footprint of what touches the
// ground and a darker one right under it, both nudged away from the sun. A vehicle still mostly
// blueprint casts less.
void SceneRenderer::DrawContactShadow(const SceneSnapshot& scene, const Lighting& lighting) {
    std::optional<engine::Bounds> footprint;
    std::size_t surfaces = 0;
    std::size_t solid = 0;
    for (const SceneSnapshot::Draw& draw : scene.draws) {
        bool isVehicle = false;
        for (std::uint32_t i = 0; i < draw.lookCount; ++i) {
            const SurfaceShader shader = scene.looks[draw.firstLook + i].shader;
            isVehicle = isVehicle || IsVehicleSurface(shader);
            surfaces += IsVehicleSurface(shader) ? 1 : 0;
            solid += shader == SurfaceShader::Dissolve || shader == SurfaceShader::Painted ? 1 : 0;
        }
        const engine::Bounds bounds = draw.mesh->GetBounds().Transformed(draw.model);
        if (isVehicle && bounds.Min().y < CONTACT_HEIGHT) {
            if (footprint) {
                footprint->Encapsulate(bounds);
            } else {
                footprint = bounds;
            }
        }
    }
    if (!footprint) {
        return;
    }
    const float solidShare = static_cast<float>(solid) / static_cast<float>(surfaces);
    const glm::vec2 away = glm::vec2(lighting.keyDirection.x, lighting.keyDirection.z) * 0.15F;
    const glm::vec2 center = glm::vec2(footprint->Center().x, footprint->Center().z) + away;
    const glm::vec2 halfSize(footprint->Extents().x, footprint->Extents().z);
    shadowProgram.Use();
    shadowProgram.Set("shadowColor", Palette::CONTACT_SHADOW);
    DrawShadowLayer(center, halfSize, 0.9F, 0.12F + 0.16F * solidShare, scene.camera);
    DrawShadowLayer(center, halfSize * 0.94F, 0.2F, 0.16F + 0.3F * solidShare, scene.camera);
}

void SceneRenderer::DrawShadowLayer(const glm::vec2& center, const glm::vec2& halfSize,
                                    float softness, float strength, const CameraView& camera) {
    const glm::vec2 reach = halfSize + softness;
    const glm::mat4 model =
            glm::scale(glm::translate(glm::mat4(1.0F), glm::vec3(center.x, 0.0F, center.y)),
                       glm::vec3(reach.x, 1.0F, reach.y));
    shadowProgram.Set("model", model);
    shadowProgram.Set("normalMatrix", glm::mat4(1.0F));
    shadowProgram.Set("view", camera.view);
    shadowProgram.Set("projection", camera.projection);
    shadowProgram.Set("cameraPosition", camera.position);
    shadowProgram.Set("hazeColor", Palette::SKY_HORIZON);
    shadowProgram.Set("hazeDistance", HAZE_DISTANCE);
    shadowProgram.Set("center", center);
    shadowProgram.Set("halfSize", halfSize);
    shadowProgram.Set("softness", softness);
    shadowProgram.Set("strength", strength);
    unitSquare.Draw();
}

void SceneRenderer::DrawProgressCircles(const SceneSnapshot& scene) {
    ringProgram.Use();
    ringProgram.Set("view", scene.camera.view);
    ringProgram.Set("projection", scene.camera.projection);
    ringProgram.Set("cameraPosition", scene.camera.position);
    ringProgram.Set("hazeColor", Palette::SKY_HORIZON);
    ringProgram.Set("hazeDistance", HAZE_DISTANCE);
    ringProgram.Set("trackColor", Palette::RING_TRACK);
    ringProgram.Set("fillColor", Palette::RING_FILL);
    ringProgram.Set("padColor", Palette::RING_PAD);
    for (const SceneSnapshot::Draw& draw : scene.draws) {
        for (std::uint32_t i = 0; i < draw.lookCount; ++i) {
            const MaterialLook& look = scene.looks[draw.firstLook + i];
            if (look.shader != SurfaceShader::ProgressCircle) {
                continue;
            }
            ringProgram.Set("model", draw.model);
            ringProgram.Set("normalMatrix", glm::mat4(1.0F));
            ringProgram.Set("radius", std::max(draw.mesh->GetBounds().Extents().x, 1e-3F));
            ringProgram.Set("fillAmount", std::clamp(look.fillAmount, 0.0F, 1.0F));
            Uploaded(draw.mesh).DrawRange(i);
        }
    }
}

// Opaque surfaces nearest first, so the depth test spares the shading of what they hide. Then
// the translucent ones, nearest first too and writing their depth, so that a blueprint surface
// mostly hides the blueprint behind it instead of piling up with it.
void SceneRenderer::DrawSurfaces(const SceneSnapshot& scene, const Lighting& lighting,
                                 const OffscreenTarget::PixelRegion& region) {
    SortNearestFirst(scene, region);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    DrawKind(scene, lighting, SurfaceKind::Painted, paintedProgram);
    DrawKind(scene, lighting, SurfaceKind::Building, buildingProgram);
    glEnable(GL_BLEND);
    DrawKind(scene, lighting, SurfaceKind::Blueprint, blueprintProgram);
    DrawKind(scene, lighting, SurfaceKind::Unbuilt, unbuiltProgram);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

// Draws wholly outside the region are left out: a software renderer spends much of a frame on
// the vertices of what the region then cuts away.
void SceneRenderer::SortNearestFirst(const SceneSnapshot& scene,
                                     const OffscreenTarget::PixelRegion& region) {
    drawBounds.clear();
    drawOrder.clear();
    for (std::size_t i = 0; i < scene.draws.size(); ++i) {
        drawBounds.push_back(scene.draws[i].mesh->GetBounds().Transformed(scene.draws[i].model));
        const auto box = scene.ScreenBoxOf(scene.draws[i]);
        if (!box || box->Overlaps(region)) {
            drawOrder.push_back(i);
        }
    }
    const glm::vec3 eye = scene.camera.position;
    std::sort(drawOrder.begin(), drawOrder.end(), [this, eye](std::size_t a, std::size_t b) {
        return glm::distance(drawBounds[a].Center(), eye) <
               glm::distance(drawBounds[b].Center(), eye);
    });
}

void SceneRenderer::DrawKind(const SceneSnapshot& scene, const Lighting& lighting, SurfaceKind kind,
                             const ShaderProgram& program) {
    const bool translucent = kind == SurfaceKind::Blueprint || kind == SurfaceKind::Unbuilt;
    // A part being built shows its inside through the gaps of its dissolve front; everything
    // else is seen from outside only, so its far faces need no drawing.
    const bool seenFromOutside = kind != SurfaceKind::Building;
    if (seenFromOutside) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    program.Use();
    SetFrameUniforms(program, scene.camera, lighting);
    for (std::size_t index : drawOrder) {
        const SceneSnapshot::Draw& draw = scene.draws[index];
        bool placed = false;
        for (std::uint32_t i = 0; i < draw.lookCount; ++i) {
            const MaterialLook& look = scene.looks[draw.firstLook + i];
            if (KindIn(look.shader, translucent) != kind) {
                continue;
            }
            if (!placed) {
                // A mirroring placement turns the faces' winding around.
                glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0.0F ? GL_CW : GL_CCW);
                program.Set("heightRange",
                            glm::vec2(drawBounds[index].Min().y, drawBounds[index].Max().y));
                program.Set("model", draw.model);
                program.Set("normalMatrix",
                            glm::mat4(glm::transpose(glm::inverse(glm::mat3(draw.model)))));
                placed = true;
            }
            SetLook(program, look);
            Uploaded(draw.mesh).DrawRange(i);
        }
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void SceneRenderer::SetFrameUniforms(const ShaderProgram& program, const CameraView& camera,
                                     const Lighting& lighting) {
    program.Set("view", camera.view);
    program.Set("projection", camera.projection);
    program.Set("cameraPosition", camera.position);
    program.Set("hazeColor", Palette::SKY_HORIZON);
    program.Set("hazeDistance", HAZE_DISTANCE);
    program.Set("keyDirection", lighting.keyDirection);
    program.Set("keyColor", lighting.keyColor);
    program.Set("fillDirection", lighting.fillDirection);
    program.Set("fillColor", lighting.fillColor);
    program.Set("skyLight", glm::vec3(Palette::AMBIENT_SKY));
    program.Set("groundLight", glm::vec3(Palette::AMBIENT_GROUND));
    program.Set("ghostEdgeColor", glm::vec3(Palette::BLUEPRINT_EDGE));
}

// A blueprint is drawn in its own colour; the share of a part still to be built in the
// palette's, since its material holds the finished colour.
void SceneRenderer::SetLook(const ShaderProgram& program, const MaterialLook& look) {
    program.Set("baseColor", look.color);
    program.Set("metallic", look.metallic);
    program.Set("roughness", look.roughness);
    program.Set("emission", look.emission);
    program.Set("dissolve", look.dissolve);
    program.Set("glow", std::max(look.glow, 0.0F));
    program.Set("ghostColor",
                look.shader == SurfaceShader::Blueprint ? look.color : Palette::BLUEPRINT);
}

const GpuMesh& SceneRenderer::Uploaded(const std::shared_ptr<const engine::Mesh>& mesh) {
    CachedMesh& cached = meshes[mesh.get()];
    if (cached.mesh == nullptr || cached.source.lock() != mesh) {
        cached.source = mesh;
        cached.mesh = std::make_unique<GpuMesh>(*mesh);
    }
    return *cached.mesh;
}

void SceneRenderer::ForgetGoneMeshes() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace tankyard
