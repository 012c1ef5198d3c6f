#pragma once
// The player's arsenal, on one object of the mission scene. Its operations are
// bound to the attack buttons of the form canvases: plain shots that spawn
// templates at muzzle points, robot powers that release an effect after a
// wind-up, and special missile attacks that lock their button for a cool-down.
// Some special attacks spend the shared charges of AttacksShared; every frame
// the charges are shown on the HUD and a charge button is hidden at 0, which
// is what keeps a charge from going below 0 (a spend itself has no floor).
// Damage is done by the spawned templates, not here.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/text.hpp"

namespace ms {

// The attack controller's class-level power counters. Set again when the
// mission scene starts; a revive in robot form refills them.
struct AttacksShared {
    int count = 3;             // robot special attacks
    int Power_Count = 1;       // robot power
    int Bike_Power_Count = 3;
    int JET_Power_Count = 3;   // drone missiles
    int UFO_Power_Count = 3;
    int count_TAnk = 3;

    void Refill() { *this = AttacksShared{}; }
};

class Attacks : public Behaviour {
public:
    // Per robot ("CurrentItemInPlay") and the elements picked at start.
    std::vector<Ref<GameObject>> Players, Particles, E_planes;
    Ref<GameObject> Player, Particle, E_plane;
    Ref<Animator> Player_Anim;
    // Templates.
    Ref<GameObject> robot_atk, Ball_atk, Dino_atk, Dino_atk2, Shakti, firepartical;
    // Sounds.
    Ref<AudioSource> Robot_fir, special_attack_robot, special_attack_robot2, Dino_Power_Sound;
    // Buttons: the charge buttons are hidden while their charge is 0; the
    // missile buttons are locked during their cool-down.
    Ref<GameObject> Button, Button2, Button3;
    Ref<GameObject> carButtonMissile, tankButtonMissile, bikeButtonMissile, SpiderButtonMissile;
    Ref<GameObject> Jet_btn_missile, Heli_btn_missile, UFO_btn_missile, UFO_btn_missile1;
    Ref<GameObject> Car_Rocket_Button, UFO_Rocket_Button, JEt_Rocket_Button, Bike_Rocket_Button;
    Ref<GameObject> ballcanves;
    // HUD texts of the charges.
    Ref<Text> counts, Power_Counts, count_TAnks, UFO_Power_Counts, JET_Power_Counts, Bike_Power_Counts;
    Ref<GameObject> Drone;  // its rotation aims the drone missile
    Ref<Animator> rino_attackAnim;

    // Muzzle and effect points on the form models, looked up by tag while unset.
    Ref<GameObject> Particle_position, Particle_position2, Particle_position5;
    Ref<GameObject> Particle_position5car, Particle_position6car;
    Ref<GameObject> Particle_position_spider, Particle_position_spider1, Particle_position_Jet;
    Ref<GameObject> Particle_position_tank, Particle_position_tank1;
    Ref<GameObject> Particle_position_bike, Particle_position_bike1, Particle_position_Helicopter;
    Ref<GameObject> Particle_position_UFO, Particle_position_UFO1, Particle_position3, Particle_position4;
    Ref<GameObject> Shoot, Shoot5, Dshoot1, Dshoot2, Dshoot3, bshoot1, bshoot2;
    Ref<GameObject> hshoot1, hshoot2, UFOshoot1, UFOshoot2;

    void Start() override;
    void Update() override;

    // Plain shots.
    void Robot_shoot();
    void Drone_shoot();
    void Heli_shoot();
    void UFO_shoot();
    void Dino_shoot();
    void Dino_shoot2();
    // Robot powers; power2, power3 and power4 are one power bound to three buttons.
    void Power1();
    void power2();
    void power3() { power2(); }
    void power4() { power2(); }
    // Special attacks.
    void specialattack();
    void carSpecialAttack();
    void tankSpecialAttack();
    void bikeSpecialAttack();
    void SpiderSpecialattack();
    void Jetspecialattack();
    void Helispecialattack();
    void UFOspecialattack();
    void UFOspecialattack1();
    // The ball form's attack.
    void ball_attack();

    // The points and their tags, for the per-frame look-up.
    struct TaggedPoint {
        Ref<GameObject> Attacks::*field;
        const char* tag;
    };
    static const std::vector<TaggedPoint>& TaggedPoints();
    // One row of the special attacks' table.
    struct SpecialAttack;

private:
    AttacksShared& shared() const;
    void ShowCharges();
    void FindPoints();
    void ShowChargeButtons();

    // One copy of `templ` at `point`, with the point's rotation or unrotated,
    // removed after `seconds`. Nothing without a template or a point.
    GameObject* SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point, bool rotated, double seconds);
    GameObject* SpawnAt(const Ref<GameObject>& templ, const Ref<GameObject>& point, Quat rotation, double seconds);
    void PlainShot(const Ref<GameObject>& templ, const std::vector<const Ref<GameObject>*>& points);
    Routine shuru(const char* animation, double windUp, double effectSeconds);
    Routine Special(const SpecialAttack& attack);
    Routine ballAttack();
};

}  // namespace ms
