/*
 * Registers Robot_Hand and exposes its picture reference Hand_Image by name.
 */
#include "game/player/Robot_Hand.hpp"

#include "engine/content/registry.hpp"

namespace ms {

void RegisterRobot_Hand(Registry& registry) {
    registry.Class<Robot_Hand>("Robot_Hand").Field("Hand_Image", &Robot_Hand::Hand_Image);
}

}  // namespace ms
