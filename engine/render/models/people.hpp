#pragma once
// Human figures: soldiers and civilians, standing on the ground facing +Z.
#include "engine/render/models/mesh_builder.hpp"

namespace ms::models {

enum class HumanArms { Relaxed, Raised, Rifle };

struct HumanLook {
    Vec3 shirt, pants, skin, hair, shoes;
    Vec3 vest{};        // soldiers: a vest over the shirt
    bool vested = false;
    bool helmet = false;  // a helmet in the hair colour instead of hair
    HumanArms arms = HumanArms::Relaxed;
    float height = 1.8f;
};

void Human(MeshBuilder& b, const HumanLook& look);

}  // namespace ms::models
