#pragma once
// The engine's registered classes: what content files and scenario scripts name.
namespace ms {

class Registry;

// Registers every class of the engine layer (once; later calls do nothing).
void RegisterEngineTypes(Registry& registry);

}  // namespace ms
