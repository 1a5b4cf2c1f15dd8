#include "desktop/SceneRenderer.h"

#include "desktop/Palette.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace tankyard {
namespace {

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

constexpr const char* LIT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
out vec3 worldPosition;
out vec3 worldNormal;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = mat3(transpose(inverse(model))) * normal;
    gl_Position = projection * view * world;
})";

// Sun and sky light, a faint grid of yard slabs on the ground, and haze that blends distant
// surfaces into the horizon colour so the plane has no hard edge.
constexpr const char* LIT_FRAGMENT = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
uniform vec4 baseColor;
uniform vec4 farColor;
uniform vec4 lineColor;
uniform vec4 hazeColor;
uniform vec4 sunColor;
uniform vec3 sunDirection;
uniform vec3 cameraPosition;
uniform float gridStrength;
uniform float hazeDistance;
out vec4 color;
void main() {
    vec3 n = normalize(worldNormal);
    float diffuse = max(dot(n, -sunDirection), 0.0);
    float distanceToCamera = length(worldPosition - cameraPosition);
    vec3 surface = mix(baseColor.rgb, farColor.rgb, clamp(distanceToCamera / hazeDistance, 0.0, 1.0));
    // Slab joints two units apart, about a pixel and a half wide whatever the distance, fading
    // out before they get dense enough to shimmer.
    vec2 slab = worldPosition.xz / 2.0;
    vec2 joint = abs(fract(slab - 0.5) - 0.5) / (fwidth(slab) * 1.5);
    float onJoint = 1.0 - min(min(joint.x, joint.y), 1.0);
    float jointFade = 1.0 - smoothstep(10.0, 35.0, distanceToCamera);
    surface = mix(surface, lineColor.rgb, onJoint * jointFade * gridStrength);
    vec3 lit = surface * (0.45 + 0.55 * diffuse * sunColor.rgb);
    float haze = clamp(pow(distanceToCamera / hazeDistance, 1.6), 0.0, 1.0);
    color = vec4(mix(lit, hazeColor.rgb, haze), baseColor.a);
})";

// Beyond this distance from the camera every surface has faded into the horizon colour.
constexpr float HAZE_DISTANCE = 70.0F;

const glm::vec3 SUN_DIRECTION = glm::normalize(glm::vec3(-0.4F, -1.0F, -0.6F));

}  // namespace

CameraView CameraView::Default(float aspect) {
    CameraView camera;
    camera.position = {7.0F, 5.5F, 9.0F};
    camera.view =
            glm::lookAt(camera.position, glm::vec3(0.0F, 0.8F, 0.0F), glm::vec3(0.0F, 1.0F, 0.0F));
    camera.projection =
            glm::perspective(glm::radians(aspect < 1.0F ? 55.0F : 40.0F), aspect, 0.1F, 200.0F);
    return camera;
}

SceneRenderer::SceneRenderer()
    : skyProgram(SKY_VERTEX, SKY_FRAGMENT),
      litProgram(LIT_VERTEX, LIT_FRAGMENT),
      ground(GpuMesh::Plane(GROUND_HALF_SIZE)) {
    glGenVertexArrays(1, &emptyVertexArray);
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray);
}

void SceneRenderer::DrawBackdrop(const OffscreenTarget& frame,
                                 const OffscreenTarget::PixelRegion& region,
                                 const CameraView& camera) {
    if (frame.Size() != backdrop.Size() || camera != backdropCamera) {
        RenderBackdrop(frame.Size(), camera);
    }
    backdrop.CopyTo(frame, region);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::RenderBackdrop(glm::ivec2 size, const CameraView& camera) {
    backdrop.Resize(size);
    backdrop.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(Palette::SKY_HORIZON.r, Palette::SKY_HORIZON.g, Palette::SKY_HORIZON.b, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(camera);
    DrawGround(camera);
    backdropCamera = camera;
}

void SceneRenderer::DrawSky(const CameraView& camera) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    skyProgram.Use();
    skyProgram.Set("inverseViewProjection", glm::inverse(camera.projection * camera.view));
    skyProgram.Set("sunColor", Palette::SUN);
    skyProgram.Set("sunDirection", SUN_DIRECTION);
    skyProgram.Set("topColor", Palette::SKY_TOP);
    skyProgram.Set("horizonColor", Palette::SKY_HORIZON);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void SceneRenderer::DrawGround(const CameraView& camera) {
    DrawLit(ground, glm::mat4(1.0F), {Palette::GROUND_NEAR, Palette::GROUND_FAR, 1.0F}, camera);
}

void SceneRenderer::DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& color,
                             const CameraView& camera) {
    DrawLit(mesh, model, {color, color, 0.0F}, camera);
}

void SceneRenderer::DrawLit(const GpuMesh& mesh, const glm::mat4& model, const Surface& surface,
                            const CameraView& camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    litProgram.Use();
    litProgram.Set("model", model);
    litProgram.Set("view", camera.view);
    litProgram.Set("projection", camera.projection);
    litProgram.Set("cameraPosition", camera.position);
    litProgram.Set("baseColor", surface.nearColor);
    litProgram.Set("farColor", surface.farColor);
    litProgram.Set("lineColor", Palette::GROUND_LINES);
    litProgram.Set("gridStrength", surface.gridStrength);
    litProgram.Set("hazeColor", Palette::SKY_HORIZON);
    litProgram.Set("sunColor", Palette::SUN);
    litProgram.Set("sunDirection", SUN_DIRECTION);
    litProgram.Set("hazeDistance", HAZE_DISTANCE);
    mesh.Draw();
    glDisable(GL_DEPTH_TEST);
}

}  // namespace tankyard
