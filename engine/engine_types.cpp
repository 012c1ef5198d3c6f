/*
 * Collects the registration functions of the engine's classes into one function and hands that to
 * the registry. The functions are declared here by hand and defined beside the classes they
 * describe, as RegisterParticleTypes is. A new engine class therefore needs its own registration
 * function, a declaration in this list and a call in RegisterAll.
 */
#include "engine/engine_types.hpp"

#include "engine/content/registry.hpp"

namespace ms {

// These must match their definitions in name, namespace and parameters; a mismatch compiles and
// shows up only as an unresolved symbol when linking.
void RegisterCollider(Registry& registry);
void RegisterBoxCollider(Registry& registry);
void RegisterSphereCollider(Registry& registry);
void RegisterCapsuleCollider(Registry& registry);
void RegisterRigidbody(Registry& registry);
void RegisterCamera(Registry& registry);
void RegisterMeshRenderer(Registry& registry);
void RegisterLight(Registry& registry);
void RegisterDynamicMesh(Registry& registry);
void RegisterSkySettings(Registry& registry);
void RegisterAnimTypes(Registry& registry);
void RegisterAudioTypes(Registry& registry);
void RegisterParticleTypes(Registry& registry);
void RegisterCanvas(Registry& registry);
void RegisterRectTransform(Registry& registry);
void RegisterPortraitRect(Registry& registry);
void RegisterReservedArea(Registry& registry);
void RegisterLayoutAlternative(Registry& registry);
void RegisterText(Registry& registry);
void RegisterImage(Registry& registry);
void RegisterButton(Registry& registry);
void RegisterInputField(Registry& registry);
void RegisterScrollView(Registry& registry);
void RegisterTouchControls(Registry& registry);
void RegisterReachability(Registry& registry);

namespace {

// Keep in step with the declarations above: a function that is declared but not called here builds
// without an error, and its classes are just not registered by this route.
void RegisterAll(Registry& registry) {
    RegisterCollider(registry);
    RegisterBoxCollider(registry);
    RegisterSphereCollider(registry);
    RegisterCapsuleCollider(registry);
    RegisterRigidbody(registry);
    RegisterCamera(registry);
    RegisterMeshRenderer(registry);
    RegisterLight(registry);
    RegisterDynamicMesh(registry);
    RegisterSkySettings(registry);
    RegisterAnimTypes(registry);
    RegisterAudioTypes(registry);
    RegisterParticleTypes(registry);
    RegisterCanvas(registry);
    RegisterRectTransform(registry);
    RegisterPortraitRect(registry);
    RegisterReservedArea(registry);
    RegisterLayoutAlternative(registry);
    RegisterText(registry);
    RegisterImage(registry);
    RegisterButton(registry);
    RegisterInputField(registry);
    RegisterScrollView(registry);
    RegisterTouchControls(registry);
    RegisterReachability(registry);
}

}  // namespace

// Passes the function instead of calling it, which leaves it to the registry whether it runs.
void RegisterEngineTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
