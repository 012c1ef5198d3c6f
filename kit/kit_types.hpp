#pragma once
// The platform components' registered classes.
namespace ms {

class Registry;

// Registers every class of the kit layer (once; later calls do nothing).
void RegisterKitTypes(Registry& registry);

}  // namespace ms
