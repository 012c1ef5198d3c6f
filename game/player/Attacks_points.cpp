// The muzzle and effect points of the forms and the tags they are found by.
#include "game/player/Attacks.hpp"

namespace ms {

// Gives the one table that ties each muzzle or effect point to the tag it is looked up by.
// RegisterAttacks walks the same table to publish the points as content fields, so a point added
// to the class needs its row here. The tags do not follow the member names: Particle_position,
// where shuru releases its effect, has the tag Power1, while the robot special attack's
// Particle_position2 and Particle_position5 have Power2 and Power3.
const std::vector<Attacks::TaggedPoint>& Attacks::TaggedPoints() {
    // Built on the first call and kept for the rest of the program. The rows hold pointers to
    // members, not objects, so one table serves every Attacks instance.
    static const std::vector<TaggedPoint> points = {
        {&Attacks::Particle_position, "Particle_position", "Power1"},
        {&Attacks::Particle_position2, "Particle_position2", "Power2"},
        {&Attacks::Particle_position5, "Particle_position5", "Power3"},
        {&Attacks::Particle_position5car, "Particle_position5car", "PowerCar"},
        {&Attacks::Particle_position6car, "Particle_position6car", "PowerCar1"},
        {&Attacks::Particle_position_spider, "Particle_position_spider", "PowerSpider"},
        {&Attacks::Particle_position_spider1, "Particle_position_spider1", "PowerSpider1"},
        {&Attacks::Particle_position_Jet, "Particle_position_Jet", "JetPower"},
        {&Attacks::Particle_position_tank, "Particle_position_tank", "TankPower"},
        {&Attacks::Particle_position_tank1, "Particle_position_tank1", "TankPower1"},
        {&Attacks::Particle_position_bike, "Particle_position_bike", "bike_missile1"},
        {&Attacks::Particle_position_bike1, "Particle_position_bike1", "bike_missile2"},
        {&Attacks::Particle_position_Helicopter, "Particle_position_Helicopter", "HeliPower"},
        {&Attacks::Particle_position_UFO, "Particle_position_UFO", "UFO_Power"},
        {&Attacks::Particle_position_UFO1, "Particle_position_UFO1", "UFO_Power1"},
        {&Attacks::Particle_position3, "Particle_position3", "ball_Power"},
        {&Attacks::Particle_position4, "Particle_position4", "ball_Power2"},
        {&Attacks::Shoot, "Shoot", "Shoot"},
        {&Attacks::Shoot5, "Shoot5", "Shoot5"},
        {&Attacks::Dshoot1, "Dshoot1", "D_Shoot1"},
        {&Attacks::Dshoot2, "Dshoot2", "D_Shoot2"},
        {&Attacks::Dshoot3, "Dshoot3", "D_Shoot3"},
        {&Attacks::bshoot1, "bshoot1", "B_Shoot1"},
        {&Attacks::bshoot2, "bshoot2", "B_Shoot2"},
        {&Attacks::hshoot1, "hshoot1", "H_Shoot1"},
        {&Attacks::hshoot2, "hshoot2", "H_Shoot2"},
        {&Attacks::UFOshoot1, "UFOshoot1", "UFO_Shoot1"},
        {&Attacks::UFOshoot2, "UFOshoot2", "UFO_Shoot2"},
    };
    return points;
}

}  // namespace ms
