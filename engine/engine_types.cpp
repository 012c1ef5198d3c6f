#include "engine/engine_types.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterPhysicsTypes(Registry& registry);
void RegisterCamera(Registry& registry);
void RegisterMeshRenderer(Registry& registry);
void RegisterLight(Registry& registry);
void RegisterSkySettings(Registry& registry);
void RegisterAnimTypes(Registry& registry);
void RegisterAudioTypes(Registry& registry);
void RegisterParticleTypes(Registry& registry);
void RegisterUiTypes(Registry& registry);
void RegisterTouchControls(Registry& registry);
void RegisterDemoCounter(Registry& registry);

namespace {

void RegisterAll(Registry& registry) {
    RegisterPhysicsTypes(registry);
    RegisterCamera(registry);
    RegisterMeshRenderer(registry);
    RegisterLight(registry);
    RegisterSkySettings(registry);
    RegisterAnimTypes(registry);
    RegisterAudioTypes(registry);
    RegisterParticleTypes(registry);
    RegisterUiTypes(registry);
    RegisterTouchControls(registry);
    RegisterDemoCounter(registry);
}

}  // namespace

void RegisterEngineTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
