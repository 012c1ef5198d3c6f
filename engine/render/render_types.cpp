// The rendering components as content files and scenario scripts see them.
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ms {

// Finds the camera by walking all objects, without needing a RenderScene. The strict comparison
// keeps the earliest of equals: depths 1, 3, 3 give the second camera. Unlike
// RenderScene::ActiveCamera, it also considers cameras that have a target texture. The result is
// null when no enabled camera sits on an active object.
Camera* Camera::Active(const Game& game) {
    Camera* best = nullptr;
    for (const auto& o : game.objects()) {
        if (!o || !o->activeInHierarchy()) continue;
        for (Camera* c : o->GetComponents<Camera>())
            if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    }
    return best;
}

// Ties each name used in content to a member. A C++ member can be renamed freely, but changing a
// string breaks content that uses it.
void RegisterRenderTypes(Registry& registry) {
    registry.Class<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewportOrigin", &Camera::viewportOrigin)
        .Field("viewportSize", &Camera::viewportSize);
    registry.Class<MeshRenderer>("MeshRenderer")
        .Field("model", &MeshRenderer::model)
        .Field("material", &MeshRenderer::material)
        .Field("texture", &MeshRenderer::texture)
        .Field("color", &MeshRenderer::color)
        .Field("castShadows", &MeshRenderer::castShadows);
    // `type` is not registered here, so these fields alone cannot turn a light into a spotlight.
    registry.Class<Light>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity);
    registry.Class<SkySettings>("SkySettings")
        .Field("skyTop", &SkySettings::skyTop)
        .Field("skyHorizon", &SkySettings::skyHorizon)
        .Field("ambient", &SkySettings::ambient)
        .Field("fog", &SkySettings::fog)
        .Field("fogColor", &SkySettings::fogColor)
        .Field("fogStart", &SkySettings::fogStart)
        .Field("fogEnd", &SkySettings::fogEnd);
}

}  // namespace ms
