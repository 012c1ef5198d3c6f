#pragma once
// The robot's two once-a-mission powers on the mission screen. Odd levels
// offer the second power's button, even levels the first. Power1 cracks the
// ground under the robot; Power2 throws a projectile from its anchor. Every
// frame it also keeps the robot at most 100 units high and holds the map
// follower ("follow_me") unturned.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class Power_Handler : public Behaviour {
public:
    static constexpr float kHighest = 100;
    static constexpr double kWindUp = 0.5;
    static constexpr double kEffectSeconds = 3;
    static constexpr double kCracksSeconds = 1;
    static constexpr float kCracksLift = 0.02f;

    std::vector<Ref<GameObject>> Transformers;  // one robot per robot index
    Ref<GameObject> player;
    Ref<Animator> anim;
    Ref<GameObject> particle_Obj_1, particle_Obj_2, map_obj;
    Ref<GameObject> Power_btn_1, Power_btn_2;
    Ref<GameObject> particle_Prefab_1, particle_Prefab_2, cracks_collider;  // templates
    Ref<AudioSource> sound_power_1, sound_power_2;
    Vec3 Projectile_position;

    void Start() override;
    void Update() override;

    void Power1();
    void Power2();

private:
    Routine Cracks();
    Routine Projectile();
    void Spawn(const Ref<GameObject>& templ, Vec3 position, Quat rotation, double seconds);
};

}  // namespace ms
