#include "game/missions/OneByOne.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterOneByOne(Registry& registry) {
    registry.Shared<OneByOneShared>("OneByOne")
        .Field("condition", &OneByOneShared::condition);
}

}  // namespace ms
