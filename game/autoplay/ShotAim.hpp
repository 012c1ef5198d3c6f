#pragma once
// Where the player's plain shots fly, form by form, as the autoplay bot has
// seen them fly: along the shooter's facing, or in one fixed world direction
// whatever the facing. Learnt afresh in each mission (what an earlier mission
// taught would make a mission's play depend on it); each sighting of a fresh
// shot updates its form's entry.
#include <array>

#include "engine/core/math.hpp"

namespace ms {

struct ShotAim {
    struct Form {
        bool followsFacing = true;
        Vec3 fixedDirection{0, 0, 1};
        Vec3 muzzle;  // where a shot started, in the shooter's own space
        bool muzzleKnown = false;
        int sightings = 0;
    };
    static constexpr int kForms = 10;  // form numbers 0 (robot) to 9

    Form& Of(int form) { return forms[form >= 0 && form < kForms ? form : 0]; }

    std::array<Form, kForms> forms{};
};

}  // namespace ms
