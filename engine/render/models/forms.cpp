// Each robot's vehicle forms, in the robot's colours: car, tank, bike, UFO, drone.
#include <cmath>
#include <string>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/forms.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/vehicle_parts.hpp"

namespace ms::models {

// Kept apart from RobotCar so that other code can get the same measures without building the mesh.
// Fields not set here keep CarShape's defaults.
CarShape RobotCarShape(const RobotStyle& s) {
    CarShape c;
    c.body = s.primary;
    c.roof = s.primary;
    c.trim = s.joint;
    // The crest is tested before the cannons, so a robot with horns or a fin keeps that shape even
    // if it also has shoulder cannons.
    if (s.crest == RobotCrest::Horns) {  // a broad muscle car
        c.width = 1.95f;
        c.bodyHeight = 0.62f;
    } else if (s.crest == RobotCrest::Fin) {  // a low sports car
        c.clearance = 0.22f;
        c.bodyHeight = 0.5f;
        c.cabinHeight = 0.42f;
        c.cabinLength = 1.8f;
        c.wheelRadius = 0.33f;
    } else if (s.shoulderCannons) {  // a raised off-roader
        c.clearance = 0.45f;
        c.wheelRadius = 0.46f;
        c.roof = s.secondary;
    }
    return c;
}

void RobotCar(MeshBuilder& b, const RobotStyle& s) {
    CarShape c = RobotCarShape(s);
    Car(b, c);
    // Decorations are placed from the deck height of this very shape, so they follow the body when
    // clearance or height differ between robots.
    float deck = CarDeck(c);
    // Racing stripes over bonnet, roof and boot.
    b.SetColor(s.secondary);
    for (float x : {-0.22f, 0.22f}) {
        // The stripe is 0.02 thick and centred 0.005 above the deck, so 0.015 shows and 0.005 is
        // sunk. No face lies in the deck's own plane, where the two would flicker.
        b.Box({x, deck + 0.005f, 1.45f}, {0.18f, 0.02f, 1.3f});
        b.Box({x, deck + 0.005f, -1.75f}, {0.18f, 0.02f, 0.7f});
    }
    b.SetColor(s.glow);
    // Placed from the shape's own measures to stay on the nose. With the fin's low body the height
    // is 0.22 + 0.5 * 0.62 = 0.53.
    b.Box({0, c.clearance + c.bodyHeight * 0.62f, c.length * 0.5f + 0.02f}, {0.16f, 0.06f, 0.03f});
    switch (s.crest) {
        case RobotCrest::Horns:
            b.SetColor(s.joint);
            // A scoop standing on the bonnet: Taper takes the centre of the base, so deck is its
            // bottom.
            b.Taper({0, deck, 1.2f}, {0.6f, 0.14f, 0.8f}, 0.5f, 0.5f, -0.1f);
            b.SetColor(palette::kSteel);
            for (float x : {-0.6f, 0.6f}) b.Cylinder({x, 0.35f, 2.25f}, {x, 0.85f, 2.25f}, 0.04f, 6);
            b.Cylinder({-0.7f, 0.75f, 2.25f}, {0.7f, 0.75f, 2.25f}, 0.04f, 6);
            break;
        case RobotCrest::Fin:
            b.SetColor(s.secondary);
            // The spoiler blade's underside is at deck + 0.275, and the posts below run from the
            // deck to deck + 0.28, so they reach into it.
            b.Box({0, deck + 0.3f, -1.95f}, {1.7f, 0.05f, 0.35f});
            b.SetColor(s.joint);
            for (float x : {-0.55f, 0.55f}) b.Box({x, deck + 0.14f, -1.95f}, {0.05f, 0.28f, 0.15f});
            break;
        case RobotCrest::EarCannons:
            b.SetColor(s.glow);
            // Roof parts add the cabin height to the deck, so they rise and fall with the cabin.
            b.Box({0, deck + c.cabinHeight + 0.08f, -0.1f}, {1.1f, 0.1f, 0.12f});
            b.SetColor(s.joint);
            for (float x : {-0.45f, 0.45f}) b.Cylinder({x, deck + c.cabinHeight + 0.1f, -0.5f}, {x, deck + c.cabinHeight + 0.1f, 0.4f}, 0.05f, 6);
            break;
        // Any crest without a case of its own gets a pair of tail fins. Their centre is half their
        // height, 0.22, above the deck, so they stand on it.
        default:
            b.SetColor(s.secondary);
            for (float x : {-0.7f, 0.7f}) b.Wedge({x, deck + 0.22f, -1.8f}, {0.06f, 0.44f, 0.6f});
            break;
    }
}

void RobotTank(MeshBuilder& b, const RobotStyle& s) {
    // The lower hull colour is a darkened primary. The three flags pass on the robot's cannons,
    // horns and wings, in the order TankLook expects.
    TankLook t{s.primary * 0.75f, s.primary, s.joint, s.glow, s.shoulderCannons, s.crest == RobotCrest::Horns, s.wings};
    TankHull(b, t);
    b.SetColor(s.secondary);
    // Belongs to the hull, so it must come before the turret frame is pushed.
    for (float x : {-1.2f, 1.2f}) b.Box({x, 0.93f, 1.5f}, {0.74f, 0.03f, 1.2f});
    auto turret = b.Push({0, kTankDeck, 0});
    TankTurret(b, t);
    b.SetColor(s.secondary);
    // Still in the turret's frame, so this plate lies 0.6 above the deck, not above the ground.
    b.Box({0, 0.6f, 0.3f}, {0.9f, 0.03f, 0.4f});
}

void RobotBike(MeshBuilder& b, const RobotStyle& s) {
    // Wheel radius and also axle height, so both tyres touch the ground. The fork below starts
    // from it too.
    const float r = 0.33f;
    Wheel(b, {0, r, 0.72f}, r, 0.14f, s.secondary);
    Wheel(b, {0, r, -0.72f}, r, 0.18f, s.secondary);
    b.SetColor(s.joint);
    b.Taper({0, 0.3f, -0.05f}, {0.3f, 0.35f, 1.0f}, 0.22f, 0.8f, 0.05f);
    b.SetColor(s.primary);
    b.BevelBox({0, 0.78f, 0.18f}, {0.36f, 0.24f, 0.55f}, 0.06f);
    b.Taper({0, 0.55f, 0.5f}, {0.44f, 0.42f, 0.3f}, 0.3f, 0.16f, -0.05f);
    // A wedge is tall at its -z end; the half turn puts that end forward, under the seat, so the
    // tail slopes down to the rear.
    b.Wedge({0, 0.62f, -0.6f}, {0.26f, 0.2f, 0.5f}, Yaw(180));
    b.SetColor(palette::kTrim);
    b.BevelBox({0, 0.86f, -0.3f}, {0.3f, 0.1f, 0.55f}, 0.03f);
    b.SetColor(palette::kSteel);
    // The fork leans back from the front axle at z 0.72 to z 0.5, ending just under the handlebar.
    for (float x : {-0.08f, 0.08f}) b.Cylinder({x, r, 0.72f}, {x, 0.98f, 0.5f}, 0.025f, 5);
    b.SetColor(s.joint);
    b.Cylinder({-0.32f, 1.0f, 0.48f}, {0.32f, 1.0f, 0.48f}, 0.022f, 5);
    b.SetColor(palette::kDarkGlass);
    b.Box({0, 1.02f, 0.56f}, {0.3f, 0.18f, 0.02f}, Pitch(-20));
    b.SetColor(palette::kHeadlight);
    b.Box({0, 0.84f, 0.66f}, {0.14f, 0.1f, 0.03f});
    b.SetColor(palette::kTaillight);
    b.Box({0, 0.7f, -0.86f}, {0.12f, 0.05f, 0.03f});
    b.SetColor(palette::kSteel);
    int pipes = s.shoulderCannons ? 2 : 1;
    for (int i = 0; i < pipes; ++i) {
        // A single pipe goes on the +x side; the second, for robots with shoulder cannons, mirrors
        // it.
        float x = i == 0 ? 0.2f : -0.2f;
        b.Cylinder({x, 0.35f, 0.1f}, {x, 0.5f, -0.85f}, 0.045f, 6);
    }
    b.SetColor(s.glow);
    b.Box({0, 0.9f, 0.18f}, {0.08f, 0.02f, 0.3f});
    if (s.wings) {
        b.SetColor(s.secondary);
        b.Wedge({0, 0.9f, -0.7f}, {0.04f, 0.3f, 0.35f});
    }
}

void RobotUfo(MeshBuilder& b, const RobotStyle& s) {
    const float r = 2.0f;
    const float lift = 0.5f;
    b.SetColor(s.joint);
    for (int i = 0; i < 3; ++i) {
        // The half step gives legs at 60, 180 and 300 degrees: one straight back and two towards
        // the front.
        float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / 3;
        Vec3 dir{std::sin(a), 0, std::cos(a)};
        // The legs splay from 0.7 to 1.1 out and stop at 0.06, the top of the foot pads. They are
        // built before the lift is pushed because their feet are measured from the ground.
        b.Cylinder(dir * 0.7f + Vec3{0, lift + 0.05f, 0}, dir * 1.1f + Vec3{0, 0.06f, 0}, 0.05f, 5);
        b.Cylinder(dir * 1.1f, dir * 1.1f + Vec3{0, 0.06f, 0}, 0.16f, 6);
    }
    // From here on heights count from the raised saucer, so guns, fins and aerial move with it if
    // lift changes.
    auto body = b.Push({0, lift, 0});
    Saucer(b, r, s.primary, s.secondary, s.glow);
    if (s.shoulderCannons) {
        b.SetColor(s.joint);
        for (float x : {-0.6f, 0.6f}) b.Cylinder({x, 0.2f, 0.8f}, {x, 0.2f, 2.1f}, 0.08f, 6);
    }
    if (s.wings) {
        b.SetColor(s.secondary);
        for (float x : {-0.9f, 0.9f}) b.Wedge({x, 1.25f, -0.9f}, {0.06f, 0.4f, 0.6f});
    }
    if (s.crest == RobotCrest::Horns || s.crest == RobotCrest::Fin) {
        b.SetColor(s.secondary);
        b.Cylinder({0, 1.8f, 0}, {0, 2.2f, 0}, 0.02f, 4);
        b.SetColor(s.glow);
        b.Sphere({0, 2.22f, 0}, {0.06f, 0.06f, 0.06f}, 6, 3);
    }
}

void RobotDrone(MeshBuilder& b, const RobotStyle& s) {
    const float y = 0.55f;
    b.SetColor(s.joint);
    for (float x : {-0.35f, 0.35f}) {
        b.Cylinder({x, 0.04f, -0.5f}, {x, 0.04f, 0.5f}, 0.04f, 5);
        // The upper end, at y - 0.1, is inside the body, whose underside is at y - 0.16.
        b.Cylinder({x, 0.04f, -0.3f}, {x * 0.7f, y - 0.1f, -0.2f}, 0.03f, 4);
        b.Cylinder({x, 0.04f, 0.3f}, {x * 0.7f, y - 0.1f, 0.2f}, 0.03f, 4);
    }
    b.SetColor(s.primary);
    b.BevelBox({0, y, 0}, {0.7f, 0.32f, 0.9f}, 0.08f);
    b.SetColor(s.secondary);
    b.BevelBox({0, y + 0.2f, -0.05f}, {0.5f, 0.1f, 0.6f}, 0.03f);
    b.SetColor(s.joint);
    b.Sphere({0, y - 0.18f, 0.3f}, {0.14f, 0.14f, 0.14f}, 8, 4);
    b.SetColor(s.glow);
    b.Box({0, y - 0.2f, 0.43f}, {0.08f, 0.08f, 0.02f});
    for (float x : {-0.2f, 0.2f}) b.Box({x, y + 0.02f, 0.455f}, {0.12f, 0.05f, 0.02f});
    for (int i = 0; i < 4; ++i) {
        // Arms at 45, 135, 225 and 315 degrees, between the front, back and sides.
        float a = (45.0f + 90.0f * static_cast<float>(i)) * kDegToRad;
        Vec3 dir{std::sin(a), 0, std::cos(a)};
        b.SetColor(s.joint);
        // The box is long in z, and the yaw turns that side to point along dir. Yaw takes degrees,
        // hence the conversion back. Centred at 0.6 and 0.9 long, the arm reaches from 0.15,
        // inside the body, to 1.05, right under the rotor.
        b.Box(dir * 0.6f + Vec3{0, y + 0.05f, 0}, {0.12f, 0.08f, 0.9f}, Yaw(a * kRadToDeg));
        Rotor(b, dir * 1.05f + Vec3{0, y + 0.2f, 0}, 0.5f, s.primary, palette::kTrim);
        // The first two arms, at 45 and 135 degrees, have a positive sine and so lie on the +x
        // side. Lights thus differ by side, not by front and back.
        b.SetColor(i < 2 ? s.glow : palette::kTaillight);
        b.Box(dir * 1.05f + Vec3{0, y + 0.02f, 0}, {0.06f, 0.04f, 0.06f});
    }
    if (s.shoulderCannons) {
        b.SetColor(s.secondary);
        for (float x : {-0.3f, 0.3f}) b.Cylinder({x, y - 0.12f, 0.0f}, {x, y - 0.12f, 0.75f}, 0.05f, 6);
    }
}

// Adds the forms one after another for all robots, for example car_0, car_1 and so on before
// tank_0. The robot's index is used both for the style and for the name, so the two cannot drift
// apart.
void AddFormModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&, const RobotStyle&);
    const std::pair<const char*, Build> forms[] = {
        {"car_", RobotCar}, {"tank_", RobotTank}, {"bike_", RobotBike}, {"ufo_", RobotUfo}, {"drone_", RobotDrone}};
    for (const auto& [prefix, build] : forms)
        for (int r = 0; r < kRobotCount; ++r) {
            // Build() takes the geometry out of the builder, so each mesh starts with a new one.
            MeshBuilder b;
            build(b, kRobotStyles[static_cast<std::size_t>(r)]);
            table.emplace_back(prefix + std::to_string(r), std::move(b).Build());
        }
}

}  // namespace ms::models
