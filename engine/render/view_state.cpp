/*
 * Turns scene objects into plain values for drawing. MakeView derives the pixel rectangle, matrix
 * and eye axes from a camera, and GatherLighting collects the main light, the nearest spotlights
 * and the sky. Neither calls the other; a caller may pass an eye position to rank the spotlights.
 */
#include "engine/render/view_state.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_scene.hpp"

namespace ms {

ViewState MakeView(const Camera& camera, int screenWidth, int screenHeight) {
    ViewState v;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float x0 = std::clamp(camera.viewportOrigin.x, 0.0f, 1.0f), y0 = std::clamp(camera.viewportOrigin.y, 0.0f, 1.0f);
    // The far edge is clamped, not the size, so an origin of -0.25 with size 0.5 keeps only the
    // visible 0.25.
    const float x1 = std::clamp(camera.viewportOrigin.x + camera.viewportSize.x, 0.0f, 1.0f);
    const float y1 = std::clamp(camera.viewportOrigin.y + camera.viewportSize.y, 0.0f, 1.0f);
    v.x = static_cast<int>(std::lround(x0 * w));
    v.y = static_cast<int>(std::lround(y0 * h));
    // Subtracting rounded edges lets adjoining viewports meet without a gap: halves of 101 pixels
    // become 51 and 50. The minimum of 1 keeps the aspect division finite.
    v.width = std::max(1, static_cast<int>(std::lround(x1 * w)) - v.x);
    v.height = std::max(1, static_cast<int>(std::lround(y1 * h)) - v.y);
    v.aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
    v.viewProjection = ProjectionMatrix(camera, v.aspect) * ViewMatrix(camera);
    v.reverseWinding = camera.reverseWinding;
    if (camera.hasClipPlane()) {
        v.clipped = true;
        v.clipNormal = camera.clipPlaneNormal();
        v.clipDistance = camera.clipPlaneDistance();
    }
    if (camera.hasMatrices()) {
        // The eye and its axes as the set view matrix has them: its rows are right, up and back.
        const Mat4& m = camera.worldToCamera();
        v.right = {m.at(0, 0), m.at(0, 1), m.at(0, 2)};
        v.up = {m.at(1, 0), m.at(1, 1), m.at(1, 2)};
        v.forward = Vec3{m.at(2, 0), m.at(2, 1), m.at(2, 2)} * -1.0f;
        // The translation column is the negated eye in view axes, so it is undone along each axis,
        // assuming they are orthonormal. Forward is the negated third row, hence its opposite
        // sign.
        const Vec3 t{m.at(0, 3), m.at(1, 3), m.at(2, 3)};
        v.eye = -(v.right * t.x + v.up * t.y - v.forward * t.z);
        // For a symmetric perspective matrix this is the cotangent of half the vertical field;
        // zero or negative values fall back to tan 30°.
        const float cot = camera.projection().at(1, 1);
        v.tanHalfFov = cot > 1e-6f ? 1 / cot : 0.577f;
        return v;
    }
    const Transform& t = camera.gameObject().transform();
    Quat rotation = t.rotation().Normalized();
    v.eye = t.position();
    v.right = rotation * Vec3::Right();
    v.up = rotation * Vec3::Up();
    v.forward = rotation * Vec3::Forward();
    v.tanHalfFov = std::tan(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    return v;
}

SceneLighting GatherLighting(RenderScene& scene, const Game& game, const Vec3* eye) {
    SceneLighting s;
    // With no light in the scene, a sun from above and behind the default view.
    s.towardLight = -(Quat::Euler(50, -30, 0) * Vec3::Forward());
    const Light* light = scene.FirstLight(game);
    const SkySettings* sky = scene.FirstSky(game);
    if (light) {
        s.towardLight = -light->transform().forward().Normalized();
        s.lightColor = light->color * light->intensity;
    }
    // The nearest spotlights first: with more than kMaxSpots, the far ones drop out.
    const auto& spots = scene.spotlights();
    // A limit of zero or less skips the spotlights entirely.
    const int allowed = std::clamp(scene.pixelLightCount, 0, SceneLighting::kMaxSpots);
    if (!spots.empty() && allowed > 0) {
        float distances[SceneLighting::kMaxSpots];
        for (const Light* spot : spots) {
            SceneLighting::Spot made;
            made.position = spot->transform().position();
            made.direction = spot->transform().forward().Normalized();
            made.color = spot->color * spot->intensity;
            made.cosHalfAngle = std::cos(std::clamp(spot->spotAngle, 1.0f, 179.0f) * 0.5f * kDegToRad);
            made.range = std::max(spot->range, 1e-3f);
            // Without an eye all distances tie, so the first spotlights in scene order are kept.
            const float distance = eye ? Distance(*eye, made.position) : 0;
            // Insertion into a list sorted by distance. With two allowed and 5 and 9 held, a
            // spotlight at 3 shifts 5 up over 9, leaving 3 and 5.
            int at = s.spotCount;
            while (at > 0 && distances[at - 1] > distance) --at;
            if (at >= allowed) continue;
            const int last = std::min(s.spotCount, allowed - 1);
            for (int i = last; i > at; --i) {
                s.spots[i] = s.spots[i - 1];
                distances[i] = distances[i - 1];
            }
            s.spots[at] = made;
            distances[at] = distance;
            s.spotCount = std::min(s.spotCount + 1, allowed);
        }
    }
    if (sky) {
        s.sky = true;
        s.skyTop = sky->skyTop;
        s.skyHorizon = sky->skyHorizon;
        s.ambient = sky->ambient;
        // An empty or reversed range turns fog off, so enabled fog has a positive span.
        s.fog = sky->fog && sky->fogEnd > sky->fogStart;
        s.fogColor = sky->fogColor;
        s.fogStart = sky->fogStart;
        s.fogEnd = sky->fogEnd;
    }
    return s;
}

}  // namespace ms
