/*
 * Keeps the component joined to the game's RenderScene while it is enabled, and registers its
 * fields by name.
 */
#include "engine/render/sky_settings.hpp"

#include "engine/content/registry.hpp"
#include "engine/render/render_scene.hpp"

namespace ms {

// A component destroyed while still joined leaves through its slot, so the scene is not left
// pointing at it.
SkySettings::~SkySettings() {
    if (renderSlot_.scene) renderSlot_.scene->Leave(*this);
}

void SkySettings::OnEnable() { RenderScene::Of(game()).Join(*this); }
void SkySettings::OnDisable() { RenderScene::Of(game()).Leave(*this); }

void RegisterSkySettings(Registry& registry) {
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
