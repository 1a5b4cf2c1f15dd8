#include "desktop/SceneSnapshot.h"

#include "desktop/SceneCamera.h"
#include "engine/Bounds.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace tankyard {
namespace {

std::vector<SceneSnapshot::Light> DirectionalLights(engine::World& world) {
    std::vector<std::pair<float, SceneSnapshot::Light>> found;
    for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
        if (light->IsActiveAndEnabled() && light->Type() == engine::LightType::Directional) {
            found.push_back({light->Intensity(),
                             {glm::normalize(light->GetTransform().Forward()),
                              light->Color() * light->Intensity()}});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<SceneSnapshot::Light> lights;
    for (const auto& entry : found) {
        lights.push_back(entry.second);
    }
    return lights;
}

// Edges are drawn a little soft and glow a little beyond them.
constexpr int BOX_MARGIN_PIXELS = 3;

// The draw's screen box, or nothing when a corner lies behind the camera and no box holds it.
std::optional<OffscreenTarget::PixelRegion> ScreenBox(const SceneSnapshot::Draw& draw,
                                                      const CameraView& camera) {
    const engine::Bounds world = draw.mesh->GetBounds().Transformed(draw.model);
    const glm::mat4 toClip = camera.projection * camera.view;
    glm::vec2 low(INFINITY);
    glm::vec2 high(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) != 0 ? world.Max().x : world.Min().x,
                              (corner & 2) != 0 ? world.Max().y : world.Min().y,
                              (corner & 4) != 0 ? world.Max().z : world.Min().z);
        const glm::vec4 clip = toClip * glm::vec4(point, 1.0F);
        if (clip.w <= 1e-4F) {
            return std::nullopt;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    const glm::vec2 origin(camera.viewport.x, camera.viewport.y);
    const glm::vec2 extent(camera.viewport.z, camera.viewport.w);
    const glm::vec2 from = origin + (glm::clamp(low, -1.0F, 1.0F) * 0.5F + 0.5F) * extent;
    const glm::vec2 to = origin + (glm::clamp(high, -1.0F, 1.0F) * 0.5F + 0.5F) * extent;
    const int left = static_cast<int>(std::floor(from.x)) - BOX_MARGIN_PIXELS;
    const int bottom = static_cast<int>(std::floor(from.y)) - BOX_MARGIN_PIXELS;
    const int right = static_cast<int>(std::ceil(to.x)) + BOX_MARGIN_PIXELS;
    const int top = static_cast<int>(std::ceil(to.y)) + BOX_MARGIN_PIXELS;
    return OffscreenTarget::PixelRegion{left, bottom, right - left, top - bottom};
}

bool SamePlaces(const SceneSnapshot& a, const SceneSnapshot& b) {
    if (a.size != b.size || a.camera != b.camera || a.lights != b.lights ||
        a.draws.size() != b.draws.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.draws.size(); ++i) {
        const SceneSnapshot::Draw& before = a.draws[i];
        const SceneSnapshot::Draw& after = b.draws[i];
        if (before.mesh != after.mesh || before.model != after.model ||
            before.lookCount != after.lookCount) {
            return false;
        }
        for (std::uint32_t look = 0; look < before.lookCount; ++look) {
            if (a.looks[before.firstLook + look].shader != b.looks[after.firstLook + look].shader) {
                return false;
            }
        }
    }
    return true;
}

bool SameLooks(const SceneSnapshot& a, const SceneSnapshot& b, std::size_t draw) {
    const auto& before = a.draws[draw];
    const auto& after = b.draws[draw];
    return std::equal(a.looks.begin() + before.firstLook,
                      a.looks.begin() + before.firstLook + before.lookCount,
                      b.looks.begin() + after.firstLook);
}

}  // namespace

std::optional<OffscreenTarget::PixelRegion> SceneSnapshot::ChangedRegion(
        const SceneSnapshot& next) const {
    if (!SamePlaces(*this, next)) {
        return next.Everything();
    }
    OffscreenTarget::PixelRegion changed;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (SameLooks(*this, next, i)) {
            continue;
        }
        const auto box = ScreenBox(draws[i], camera);
        if (!box) {
            return next.Everything();
        }
        changed = changed.Union(*box);
    }
    const int left = std::max(changed.x, 0);
    const int bottom = std::max(changed.y, 0);
    const int right = std::min(changed.x + changed.width, size.x);
    const int top = std::min(changed.y + changed.height, size.y);
    const OffscreenTarget::PixelRegion onScreen{left, bottom, right - left, top - bottom};
    if (onScreen.IsEmpty()) {
        return std::nullopt;
    }
    return onScreen;
}

SceneSnapshot SceneSnapshot::Capture(engine::World& world, glm::ivec2 drawableSize) {
    SceneSnapshot snapshot;
    snapshot.size = drawableSize;
    snapshot.camera = SceneCamera::Find(world, drawableSize);
    snapshot.lights = DirectionalLights(world);
    for (const engine::Renderer* renderer : world.FindObjectsOfType<engine::Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || renderer->GetMesh() == nullptr) {
            continue;
        }
        Draw draw;
        draw.mesh = renderer->GetMesh();
        draw.model = renderer->GetTransform().WorldMatrix();
        draw.firstLook = static_cast<std::uint32_t>(snapshot.looks.size());
        const auto& materials = renderer->SharedMaterials();
        const std::size_t drawn = std::min(materials.size(), draw.mesh->SubMeshes().size());
        for (std::size_t i = 0; i < drawn && materials[i] != nullptr; ++i) {
            snapshot.looks.push_back(MaterialLook::Of(*materials[i]));
            ++draw.lookCount;
        }
        snapshot.draws.push_back(std::move(draw));
    }
    return snapshot;
}

}  // namespace tankyard
