/*
 * Takes a flat snapshot of what a frame shows and compares two snapshots to find the pixels that
 * differ. Capture gathers the camera, the directional lights and the drawable meshes, with the
 * looks of all draws packed into one shared array. ChangedRegion is called on the older snapshot
 * with the newer one as argument: if anything that decides placement or lighting differs it gives
 * up on detail and returns the whole picture, otherwise it joins the screen boxes of the draws
 * whose looks differ. The box helpers return nothing when no box can be trusted, which
 * ChangedRegion turns into a full redraw.
 */
#include "desktop/SceneSnapshot.h"

#include "desktop/SceneCamera.h"
#include "engine/Bounds.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace tankyard {
namespace {

std::vector<SceneSnapshot::Light> DirectionalLights(engine::World& world) {
    std::vector<std::pair<float, SceneSnapshot::Light>> found;
    for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
        if (light->IsActiveAndEnabled() && light->Type() == engine::LightType::Directional) {
            // The intensity is kept beside the light as a sort key, because the light itself only
            // carries it multiplied into its colour.
            found.push_back({light->Intensity(),
                             {glm::normalize(light->GetTransform().Forward()),
                              light->Color() * light->Intensity()}});
        }
    }
    // Brightest first, so intensities 0.5 and 1.2 come out as 1.2, 0.5. The sort is stable because
    // SamePlaces compares the lights in order: equally bright lights swapping places would count
    // as a change and redraw everything.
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

// The screen box of world points, or nothing when one lies behind the camera and no box holds
// them all.
std::optional<OffscreenTarget::PixelRegion> ScreenBox(std::span<const glm::vec3> points,
                                                      const CameraView& camera) {
    const glm::mat4 toClip = camera.projection * camera.view;
    glm::vec2 low(INFINITY);
    glm::vec2 high(-INFINITY);
    for (const glm::vec3& point : points) {
        const glm::vec4 clip = toClip * glm::vec4(point, 1.0F);
        // Dividing by a w near zero or below it would blow up or mirror the point, giving a box
        // that misses part of the surface.
        if (clip.w <= 1e-4F) {
            return std::nullopt;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    const glm::vec2 origin(camera.viewport.x, camera.viewport.y);
    const glm::vec2 extent(camera.viewport.z, camera.viewport.w);
    // Clamping first keeps far-off points within the viewport, so the casts to int below stay in
    // range. In a viewport 800 wide starting at 0, ndc -0.5 to 0.5 becomes 200 to 600, and with
    // the margin the box spans 197 to 603.
    const glm::vec2 from = origin + (glm::clamp(low, -1.0F, 1.0F) * 0.5F + 0.5F) * extent;
    const glm::vec2 to = origin + (glm::clamp(high, -1.0F, 1.0F) * 0.5F + 0.5F) * extent;
    const int left = static_cast<int>(std::floor(from.x)) - BOX_MARGIN_PIXELS;
    const int bottom = static_cast<int>(std::floor(from.y)) - BOX_MARGIN_PIXELS;
    const int right = static_cast<int>(std::ceil(to.x)) + BOX_MARGIN_PIXELS;
    const int top = static_cast<int>(std::ceil(to.y)) + BOX_MARGIN_PIXELS;
    return OffscreenTarget::PixelRegion{left, bottom, right - left, top - bottom};
}

}  // namespace

// Projects the eight corners of the draw's world-aligned box, so the result may be larger than the
// surface itself. Returns nothing as soon as one corner is behind the camera, even if the rest is
// visible.
std::optional<OffscreenTarget::PixelRegion> SceneSnapshot::ScreenBoxOf(const Draw& draw) const {
    const engine::Bounds world = draw.mesh->GetBounds().Transformed(draw.model);
    std::array<glm::vec3, 8> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // The three low bits of the index choose max or min per axis: corner 5 (binary 101) is max
        // x, min y, max z.
        corners[corner] = {(corner & 1) != 0 ? world.Max().x : world.Min().x,
                           (corner & 2) != 0 ? world.Max().y : world.Min().y,
                           (corner & 4) != 0 ? world.Max().z : world.Min().z};
    }
    return ScreenBox(corners, camera);
}

namespace {

// A progress ring whose fill moved changes only along the arc between the two fills: the ring
// shader fills clockwise from the ring's +Z as seen from above, in its outer eighth.
std::optional<OffscreenTarget::PixelRegion> ArcBox(const SceneSnapshot::Draw& draw,
                                                   const CameraView& camera, float from, float to) {
    constexpr int STEPS_PER_TURN = 72;
    const float radius = draw.mesh->GetBounds().Extents().x;
    const float start = std::clamp(std::min(from, to), 0.0F, 1.0F);
    const float end = std::clamp(std::max(from, to), 0.0F, 1.0F);
    // At least one step, so the division below is defined even when both fills are clamped to the
    // same value. Going from 0.25 to 0.5 takes 1 + 18 = 19 steps, that is 20 angles and 40 points.
    const int steps = 1 + static_cast<int>(std::ceil((end - start) * STEPS_PER_TURN));
    std::vector<glm::vec3> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle =
                glm::two_pi<float>() *
                (start + (end - start) * static_cast<float>(step) / static_cast<float>(steps));
        // A fill of 0 points along +Z and a quarter turn along -X; this has to match the direction
        // in which the ring shader fills.
        const glm::vec3 along(-std::sin(angle), 0.0F, std::cos(angle));
        // The band starts at 0.875 of the radius, so 0.8 leaves some room on its inner side.
        for (const float share : {0.8F, 1.0F}) {
            points.push_back(glm::vec3(draw.model * glm::vec4(along * radius * share, 1.0F)));
        }
    }
    return ScreenBox(points, camera);
}

// Only the fill of a progress ring below full changed: the one change drawn by its arc alone.
std::optional<std::pair<float, float>> RingFillMoved(const MaterialLook& before,
                                                     const MaterialLook& after) {
    // Giving the newer look the older fill makes the comparison fail if anything but the fill
    // differs, the shader included.
    MaterialLook unfilled = after;
    unfilled.fillAmount = before.fillAmount;
    if (before.shader != SurfaceShader::ProgressCircle || unfilled != before ||
        std::max(before.fillAmount, after.fillAmount) >= 1.0F) {
        return std::nullopt;
    }
    return std::pair(before.fillAmount, after.fillAmount);
}

// True when both snapshots put the same surfaces in the same places under the same light, so that
// only looks can differ. Draws are compared by index, so a changed order counts as a difference. A
// changed shader does too, while other look values are left to SameLooks.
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

// Requires SamePlaces to have held: only the older look count is used, and it bounds the reads
// from both arrays. A draw without looks compares as equal.
bool SameLooks(const SceneSnapshot& a, const SceneSnapshot& b, std::size_t draw) {
    const auto& before = a.draws[draw];
    const auto& after = b.draws[draw];
    return std::equal(a.looks.begin() + before.firstLook,
                      a.looks.begin() + before.firstLook + before.lookCount,
                      b.looks.begin() + after.firstLook);
}

// Where one draw that only looks different changed on the screen.
std::optional<OffscreenTarget::PixelRegion> ChangedBox(const SceneSnapshot& before,
                                                       const SceneSnapshot& after,
                                                       std::size_t index) {
    // The older draw and camera serve for both snapshots, since SamePlaces has found mesh, model
    // and camera equal.
    const SceneSnapshot::Draw& draw = before.draws[index];
    if (draw.lookCount == 1) {
        const auto fills = RingFillMoved(before.looks[draw.firstLook],
                                         after.looks[after.draws[index].firstLook]);
        if (fills) {
            return ArcBox(draw, before.camera, fills->first, fills->second);
        }
    }
    return before.ScreenBoxOf(draw);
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
        const auto box = ChangedBox(*this, next, i);
        // Here a missing box means the extent is unknown, not that nothing changed.
        if (!box) {
            return next.Everything();
        }
        changed = changed.Union(*box);
    }
    // The margin can push a box past the picture's edge. In a picture 800 wide, a box at x = -3
    // with width 206 is cut to 0 to 203.
    const int left = std::max(changed.x, 0);
    const int bottom = std::max(changed.y, 0);
    const int right = std::min(changed.x + changed.width, size.x);
    const int top = std::min(changed.y + changed.height, size.y);
    const OffscreenTarget::PixelRegion onScreen{left, bottom, right - left, top - bottom};
    if (onScreen.IsEmpty()) {
        // No result tells the caller that no pixel of the picture has to be redrawn.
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
        // Every stored draw therefore has a mesh, which ScreenBoxOf and ArcBox dereference without
        // checking.
        if (!renderer->IsActiveAndEnabled() || renderer->GetMesh() == nullptr) {
            continue;
        }
        Draw draw;
        draw.mesh = renderer->GetMesh();
        draw.model = renderer->GetTransform().WorldMatrix();
        // Must be read before this draw's looks are appended. If the first draw has two looks and
        // the second three, they start at 0 and 2.
        draw.firstLook = static_cast<std::uint32_t>(snapshot.looks.size());
        const auto& materials = renderer->SharedMaterials();
        const std::size_t drawn = std::min(materials.size(), draw.mesh->SubMeshes().size());
        // Look i belongs to submesh i, so the loop stops at the first null material instead of
        // skipping it, which would shift the later ones. Materials A, null, C give one look;
        // materials beyond the submesh count are ignored.
        for (std::size_t i = 0; i < drawn && materials[i] != nullptr; ++i) {
            snapshot.looks.push_back(MaterialLook::Of(*materials[i]));
            ++draw.lookCount;
        }
        // A draw that ended up without looks is stored as well, and still counts when SamePlaces
        // compares the draws.
        snapshot.draws.push_back(std::move(draw));
    }
    return snapshot;
}

}  // namespace tankyard
