/*
 * Keeps a light registered with its game's RenderScene while it is enabled, and exposes its fields
 * to the registry by name.
 */
#include "engine/render/light.hpp"

#include "engine/content/registry.hpp"
#include "engine/render/render_scene.hpp"

namespace ms {

Light::~Light() {
    if (renderSlot_.scene) renderSlot_.scene->Leave(*this);
}

void Light::OnEnable() { RenderScene::Of(game()).Join(*this); }
void Light::OnDisable() { RenderScene::Of(game()).Leave(*this); }

// Leaves under the old type and joins under the new one; a light in no scene just changes its
// field.
void Light::SetType(Type newType) {
    if (newType == type) return;
    RenderScene* scene = renderSlot_.scene;
    if (scene) scene->Leave(*this);
    type = newType;
    if (scene) scene->Join(*this);
}

void RegisterLight(Registry& registry) {
    registry.Class<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("spotAngle", &Light::spotAngle)
        .Field("range", &Light::range);
}

}  // namespace ms
