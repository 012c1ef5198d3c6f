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
    const float x1 = std::clamp(camera.viewportOrigin.x + camera.viewportSize.x, 0.0f, 1.0f);
    const float y1 = std::clamp(camera.viewportOrigin.y + camera.viewportSize.y, 0.0f, 1.0f);
    v.x = static_cast<int>(std::lround(x0 * w));
    v.y = static_cast<int>(std::lround(y0 * h));
    v.width = std::max(1, static_cast<int>(std::lround(x1 * w)) - v.x);
    v.height = std::max(1, static_cast<int>(std::lround(y1 * h)) - v.y);
    v.aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
    v.viewProjection = ProjectionMatrix(camera, v.aspect) * ViewMatrix(camera);
    const Transform& t = camera.gameObject().transform();
    Quat rotation = t.rotation().Normalized();
    v.eye = t.position();
    v.right = rotation * Vec3::Right();
    v.up = rotation * Vec3::Up();
    v.forward = rotation * Vec3::Forward();
    v.tanHalfFov = std::tan(std::clamp(camera.fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
    return v;
}

SceneLighting GatherLighting(RenderScene& scene, const Game& game) {
    SceneLighting s;
    // With no light in the scene, a sun from above and behind the default view.
    s.towardLight = -(Quat::Euler(50, -30, 0) * Vec3::Forward());
    const Light* light = scene.FirstLight(game);
    const SkySettings* sky = scene.FirstSky(game);
    if (light) {
        s.towardLight = -light->transform().forward().Normalized();
        s.lightColor = light->color * light->intensity;
    }
    if (sky) {
        s.sky = true;
        s.skyTop = sky->skyTop;
        s.skyHorizon = sky->skyHorizon;
        s.ambient = sky->ambient;
        s.fog = sky->fog && sky->fogEnd > sky->fogStart;
        s.fogColor = sky->fogColor;
        s.fogStart = sky->fogStart;
        s.fogEnd = sky->fogEnd;
    }
    return s;
}

}  // namespace ms
