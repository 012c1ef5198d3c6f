/*
 * Starts the car form in the level's first frame, then waits for a shared flag to hide the robot's
 * canvas.
 */
#include "game/missions/CarLevel.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/core/game.hpp"
#include "game/player/Transformation.hpp"

namespace ms {

void CarLevel::Start() {
    SetActive(btn1, false);
    // Clears a flag left by an earlier visit, which would otherwise hide the canvas at once.
    game().Shared<CarLevelShared>().Robotcanvas = false;
    if (transformation) transformation->Robotcar_come();
}

void CarLevel::LateUpdate() {
    bool& raised = game().Shared<CarLevelShared>().Robotcanvas;
    if (!raised) return;
    // Lowered on use, so each raise hides the canvas once; the script stays ready for another.
    raised = false;
    SetActive(RoboCavas, false);
}

void RegisterCarLevel(Registry& registry) {
    registry.Class<CarLevel>("CarLevel")
        .Field("btn1", &CarLevel::btn1)
        .Field("transformation", &CarLevel::transformation)
        .Field("RoboCavas", &CarLevel::RoboCavas);
    registry.Shared<CarLevelShared>("CarLevel")
        .Field("Robotcanvas", &CarLevelShared::Robotcanvas);
}

}  // namespace ms
