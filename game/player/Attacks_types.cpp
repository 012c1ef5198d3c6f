// The attack controller as content files and scenario scripts see it.
#include "engine/content/registry.hpp"
#include "game/player/Attacks.hpp"

namespace ms {

// Publishes the references that content fills in and the operations that buttons and scripts call
// by name. The charges of AttacksShared and the private helpers are not registered here.
void RegisterAttacks(Registry& registry) {
    auto cls = registry.Class<Attacks>("Attacks");
// The member's own spelling becomes the registered name, so renaming a member also changes the
// name content must use; odd spellings such as JEt_Rocket_Button and ballcanves therefore have to
// stay in step with the content.
#define MS_ATK_FIELD(name) cls.Field(#name, &Attacks::name)
    MS_ATK_FIELD(Players); MS_ATK_FIELD(Particles); MS_ATK_FIELD(E_planes);
    MS_ATK_FIELD(Player); MS_ATK_FIELD(Particle); MS_ATK_FIELD(E_plane); MS_ATK_FIELD(Player_Anim);
    MS_ATK_FIELD(robot_atk); MS_ATK_FIELD(Ball_atk); MS_ATK_FIELD(Dino_atk); MS_ATK_FIELD(Dino_atk2);
    MS_ATK_FIELD(Shakti); MS_ATK_FIELD(firepartical);
    MS_ATK_FIELD(Robot_fir); MS_ATK_FIELD(special_attack_robot); MS_ATK_FIELD(special_attack_robot2);
    MS_ATK_FIELD(Dino_Power_Sound);
    MS_ATK_FIELD(Button); MS_ATK_FIELD(Button2); MS_ATK_FIELD(Button3);
    MS_ATK_FIELD(carButtonMissile); MS_ATK_FIELD(tankButtonMissile); MS_ATK_FIELD(bikeButtonMissile);
    MS_ATK_FIELD(SpiderButtonMissile); MS_ATK_FIELD(Jet_btn_missile); MS_ATK_FIELD(Heli_btn_missile);
    MS_ATK_FIELD(UFO_btn_missile); MS_ATK_FIELD(UFO_btn_missile1);
    MS_ATK_FIELD(Car_Rocket_Button); MS_ATK_FIELD(UFO_Rocket_Button); MS_ATK_FIELD(JEt_Rocket_Button);
    MS_ATK_FIELD(Bike_Rocket_Button); MS_ATK_FIELD(ballcanves);
    MS_ATK_FIELD(counts); MS_ATK_FIELD(Power_Counts); MS_ATK_FIELD(count_TAnks); MS_ATK_FIELD(UFO_Power_Counts);
    MS_ATK_FIELD(JET_Power_Counts); MS_ATK_FIELD(Bike_Power_Counts);
    MS_ATK_FIELD(Drone); MS_ATK_FIELD(rino_attackAnim);
#undef MS_ATK_FIELD
    // The muzzle and effect points come from their table instead of the macro list above, which
    // keeps the registered points and the tag look-up on one list.
    for (const Attacks::TaggedPoint& point : Attacks::TaggedPoints()) cls.Field(point.name, point.field);
    // These names are plain strings, so renaming a method leaves its registered name as it was.
    // power3 and power4 only forward to power2 but get their own entries, because each is bound to
    // a button of its own.
    cls.Op("Robot_shoot", &Attacks::Robot_shoot)
        .Op("Drone_shoot", &Attacks::Drone_shoot)
        .Op("Heli_shoot", &Attacks::Heli_shoot)
        .Op("UFO_shoot", &Attacks::UFO_shoot)
        .Op("Dino_shoot", &Attacks::Dino_shoot)
        .Op("Dino_shoot2", &Attacks::Dino_shoot2)
        .Op("Power1", &Attacks::Power1)
        .Op("power2", &Attacks::power2)
        .Op("power3", &Attacks::power3)
        .Op("power4", &Attacks::power4)
        .Op("specialattack", &Attacks::specialattack)
        .Op("carSpecialAttack", &Attacks::carSpecialAttack)
        .Op("tankSpecialAttack", &Attacks::tankSpecialAttack)
        .Op("bikeSpecialAttack", &Attacks::bikeSpecialAttack)
        .Op("SpiderSpecialattack", &Attacks::SpiderSpecialattack)
        .Op("Jetspecialattack", &Attacks::Jetspecialattack)
        .Op("Helispecialattack", &Attacks::Helispecialattack)
        .Op("UFOspecialattack", &Attacks::UFOspecialattack)
        .Op("UFOspecialattack1", &Attacks::UFOspecialattack1)
        .Op("ball_attack", &Attacks::ball_attack);
}

}  // namespace ms
