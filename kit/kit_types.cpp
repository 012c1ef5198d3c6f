/*
 * Gathers the registration functions of the engine and the kit behind one call. RegisterKitTypes
 * hands RegisterAll to the registry, which runs it a single time, and RegisterAll calls the
 * functions one after another.
 */
#include "kit/kit_types.hpp"

#include "engine/content/registry.hpp"
#include "engine/engine_types.hpp"

namespace ms {

// Declared here instead of including the components' headers. The definitions must keep this
// signature and namespace, or the program does not link.
void RegisterHealthStatus(Registry& registry);
void RegisterAttackTrigger(Registry& registry);
void RegisterShotHitStatus(Registry& registry);
void RegisterEnemyAI(Registry& registry);
void RegisterFollowCamera(Registry& registry);
void RegisterCharacterMotor(Registry& registry);
void RegisterDialogueEvent(Registry& registry);
void RegisterDialogueLines(Registry& registry);
void RegisterKitTypewriter(Registry& registry);
void RegisterCarController(Registry& registry);
void RegisterBikeController(Registry& registry);
void RegisterCarCamera(Registry& registry);
void RegisterBikeCamera(Registry& registry);
void RegisterDroneController(Registry& registry);
void RegisterFlightCamera(Registry& registry);
void RegisterMiniMap(Registry& registry);
void RegisterMiniMapMarker(Registry& registry);
void RegisterAdSettings(Registry& registry);
void RegisterAdOverlay(Registry& registry);
void RegisterNavSurface(Registry& registry);
void RegisterNavAgent(Registry& registry);

namespace {

// A new kit class needs both a declaration above and a call here; with the declaration alone the
// code still builds, but the class stays unregistered.
void RegisterAll(Registry& registry) {
    // Included so that callers of RegisterKitTypes get the engine's classes without a second call.
    RegisterEngineTypes(registry);
    RegisterHealthStatus(registry);
    RegisterAttackTrigger(registry);
    RegisterShotHitStatus(registry);
    RegisterEnemyAI(registry);
    RegisterFollowCamera(registry);
    RegisterCharacterMotor(registry);
    RegisterDialogueEvent(registry);
    RegisterDialogueLines(registry);
    RegisterKitTypewriter(registry);
    RegisterCarController(registry);
    RegisterBikeController(registry);
    RegisterCarCamera(registry);
    RegisterBikeCamera(registry);
    RegisterDroneController(registry);
    RegisterFlightCamera(registry);
    RegisterMiniMap(registry);
    RegisterMiniMapMarker(registry);
    RegisterAdSettings(registry);
    RegisterAdOverlay(registry);
    RegisterNavSurface(registry);
    RegisterNavAgent(registry);
}

}  // namespace

// Passes the function's address rather than calling it, which leaves the registry to decide
// whether it still has to run.
void RegisterKitTypes(Registry& registry) { registry.RegisterOnce(&RegisterAll); }

}  // namespace ms
