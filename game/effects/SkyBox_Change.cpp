/*
 * One random draw picks a prefab, whose sky values are copied field by field into the SkySettings
 * found in the scene, or into a new one added to this object when there is none. The prefab is
 * only read, not instantiated.
 */
#include "game/effects/SkyBox_Change.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/render/sky_settings.hpp"

namespace ms {

void SkyBox_Change::Start() {
    if (Skybox.empty()) return;
    // Index is used directly as a subscript, so this relies on the upper bound being exclusive:
    // with 4 skies it has to be 0 to 3.
    Index = game().random().Range(0, static_cast<int>(Skybox.size()));
    const GameObject* chosen = Skybox[static_cast<std::size_t>(Index)].get();
    const SkySettings* from = chosen ? chosen->GetComponent<SkySettings>() : nullptr;
    if (!from) {
        log().Error("SkyBox_Change: sky " + std::to_string(Index) + " has no SkySettings");
    } else {
        SkySettings* sky = game().FindObjectOfType<SkySettings>();
        if (!sky) sky = &gameObject().AddComponent<SkySettings>();
        sky->skyTop = from->skyTop;
        sky->skyHorizon = from->skyHorizon;
        sky->ambient = from->ambient;
        sky->fog = from->fog;
        sky->fogColor = from->fogColor;
        sky->fogStart = from->fogStart;
        sky->fogEnd = from->fogEnd;
    }
    // This runs even when the chosen entry had no SkySettings, so the light follows Index and not
    // the sky that was copied.
    if (Directionallight) Directionallight->color = Index == 0 ? Vec3{0, 0, 1} : Vec3::One();
}

void RegisterSkyBox_Change(Registry& registry) {
    registry.Class<SkyBox_Change>("SkyBox_Change")
        .Field("Skybox", &SkyBox_Change::Skybox)
        .Field("Index", &SkyBox_Change::Index)
        .Field("Directionallight", &SkyBox_Change::Directionallight);
}

}  // namespace ms
