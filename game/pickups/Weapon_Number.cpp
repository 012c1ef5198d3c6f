/*
 * Registers the weapon pickup's number so that content can set it.
 */
#include "game/pickups/Weapon_Number.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterWeapon_Number(Registry& registry) {
    registry.Class<Weapon_Number>("Weapon_Number").Field("Number", &Weapon_Number::Number);
}

}  // namespace ms
