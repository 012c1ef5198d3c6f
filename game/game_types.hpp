#pragma once
// The game's registered classes, and its subscriptions to what the kit reports.
namespace ms {

class Registry;

// Registers every class of the game layer (once; later calls do nothing).
void RegisterGameTypes(Registry& registry);

}  // namespace ms
