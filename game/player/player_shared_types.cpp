// The form and attack controllers' class-level fields, as scenarios see them.
#include "engine/content/registry.hpp"
#include "game/player/AttacksShared.hpp"
#include "game/player/TransformationShared.hpp"

namespace ms {

// Shared is used here instead of Class because these values belong to no single object. The quoted
// names are the ones scenarios see, so renaming a C++ member must leave its string as it is.
void RegisterPlayerShared(Registry& registry) {
    registry.Shared<TransformationShared>("Transformation")
        .Field("vehicleNumber", &TransformationShared::vehicleNumber)
        .Field("player_number", &TransformationShared::player_number);
    // The group is called "Attacks", without the suffix of the C++ type.
    registry.Shared<AttacksShared>("Attacks")
        .Field("count", &AttacksShared::count)
        .Field("Power_Count", &AttacksShared::Power_Count)
        .Field("Bike_Power_Count", &AttacksShared::Bike_Power_Count)
        .Field("JET_Power_Count", &AttacksShared::JET_Power_Count)
        .Field("UFO_Power_Count", &AttacksShared::UFO_Power_Count)
        .Field("count_TAnk", &AttacksShared::count_TAnk);
}

}  // namespace ms
