#pragma once
// The robot's creature forms (dinosaur, spider, helicopter, ball): the robot
// gives way to one of them at its place, with its health, its control canvas,
// the minimap and a camera (its own, or the kit camera turned to it), and comes
// back where the creature stands. The form controller's vehicleNumber stays 0:
// the creatures fight on foot or low in the air, as the robot does.
//
// Lists are indexed by creature: 0 dinosaur, 1 spider, 2 helicopter, 3 ball,
// and 4 the beast, which its own controller (playerset) switches. When the
// robot is brought back by other means (a revive), a creature still out is put
// away with its canvas and camera.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {

class CreatureForms : public Behaviour {
public:
    static constexpr double kChange = 1;       // seconds from the press to control of the new form
    static constexpr double kBurstSeconds = 2;

    std::vector<Ref<GameObject>> Robots;   // per robot ("CurrentItemInPlay")
    std::vector<Ref<GameObject>> Creatures, Canvases, Cameras;  // per creature; a camera may be unset
    std::vector<Ref<GameObject>> Buttons;  // per creature: its entry button on the robot's canvas
    Ref<GameObject> Robot;                 // picked at start
    Ref<GameObject> touch_canvas;          // the robot's controls
    Ref<GameObject> Robot_Camera;          // the kit camera
    Ref<ms::MiniMap> MiniMap;
    Ref<GameObject> Transformation_Particle;  // template
    Ref<AudioSource> Transformation_Sound;
    int current = -1;                      // the creature in play, -1 for none

    void Start() override;
    void LateUpdate() override;

    void Creature_come(int creature);
    void Creature_robot();

private:
    Routine Come(int creature);
    Routine Back(int creature);
    void Burst(const Ref<GameObject>& at);
    void ViewFrom(const Ref<GameObject>& target, const Ref<GameObject>& ownCamera);
    void PutAway(int creature);
};

}  // namespace ms
