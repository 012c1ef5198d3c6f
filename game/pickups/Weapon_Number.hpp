#pragma once
// The number (1 to 3) of the weapon a weapon pickup holds.
#include "engine/core/component.hpp"

namespace ms {

class Weapon_Number : public Behaviour {
public:
    int Number = 1;
};

}  // namespace ms
