// Civilian traffic: three family cars, an ambulance, a police car and a bus.
#include <string>

#include "engine/render/models/catalog.hpp"
#include "engine/render/models/palette.hpp"
#include "engine/render/models/vehicle_parts.hpp"

namespace ms::models {
namespace {

// The default CarShape proportions with only the paint changed, so new defaults in the struct
// reshape this car and the police car too.
void Sedan(MeshBuilder& b) {
    CarShape c;
    c.body = c.roof = {0.2f, 0.55f, 0.6f};
    Car(b, c);
}

// Shorter and narrower than the default, with the cabin moved back: it spans z -1.6 to 0.7 on a
// body that ends at -1.95.
void Hatchback(MeshBuilder& b) {
    CarShape c;
    c.length = 3.9f;
    c.width = 1.7f;
    c.cabinLength = 2.3f;
    c.cabinHeight = 0.6f;
    c.cabinOffset = -0.45f;
    c.axleInset = 0.7f;
    c.body = c.roof = {0.95f, 0.85f, 0.3f};
    Car(b, c);
}

// A car with a short cabin and an open bed added behind it. The bed's sizes are fixed numbers made
// for this length and the default width, so they must be changed along with the shape.
void Pickup(MeshBuilder& b) {
    CarShape c;
    c.length = 4.6f;
    c.clearance = 0.4f;
    c.wheelRadius = 0.42f;
    c.cabinLength = 1.4f;
    c.cabinHeight = 0.6f;
    c.cabinOffset = 0.35f;
    c.axleInset = 0.85f;
    c.body = c.roof = {0.55f, 0.2f, 0.15f};
    Car(b, c);
    float deck = CarDeck(c);
    b.SetColor(c.body);
    // The side walls run from z -2.25 to -0.35, the front end meeting the back of the cabin (0.35
    // - 0.7).
    for (float x : {-0.84f, 0.84f}) b.Box({x, deck + 0.2f, -1.3f}, {0.1f, 0.4f, 1.9f});
    // The tailgate's outer face is at -2.3, flush with the body's rear, and its 1.78 width matches
    // the outer faces of the side walls.
    b.Box({0, deck + 0.2f, -2.25f}, {1.78f, 0.4f, 0.1f});
    b.SetColor(palette::kTrim);
    b.Box({0, deck + 0.01f, -1.3f}, {1.6f, 0.02f, 1.8f});
}

void PoliceCar(MeshBuilder& b) {
    CarShape c;
    c.body = {0.1f, 0.1f, 0.12f};
    c.roof = palette::kWhite;
    Car(b, c);
    float deck = CarDeck(c);
    b.SetColor(palette::kWhite);
    // Door panels centred 5 mm outside the body's side at 0.9, so they show 1.5 cm proud of it.
    for (float x : {-0.905f, 0.905f}) b.Box({x, c.clearance + 0.35f, -0.1f}, {0.02f, 0.4f, 1.8f});
    // Measured from the cabin's top, so the light bar follows a change in clearance, body height
    // or cabin height: here 0.9 + 0.5 + 0.06 = 1.46.
    float bar = deck + c.cabinHeight + 0.06f;
    b.SetColor(palette::kTrim);
    b.Box({0, bar, -0.35f}, {1.0f, 0.06f, 0.3f});
    b.SetColor({0.15f, 0.3f, 1.0f});
    // The lamps start 1 cm below the top of the bar, which leaves no gap between them. Blue is on
    // the -X side, red on +X.
    b.Box({-0.28f, bar + 0.07f, -0.35f}, {0.4f, 0.1f, 0.24f});
    b.SetColor(palette::kRed);
    b.Box({0.28f, bar + 0.07f, -0.35f}, {0.4f, 0.1f, 0.24f});
}

void Ambulance(MeshBuilder& b) {
    CarShape c;
    c.length = 5.2f;
    c.width = 2.0f;
    c.clearance = 0.35f;
    c.bodyHeight = 0.7f;
    c.cabinLength = 1.0f;
    c.cabinHeight = 0.7f;
    c.cabinOffset = 1.2f;
    c.wheelRadius = 0.4f;
    c.axleInset = 0.9f;
    c.body = c.roof = palette::kWhite;
    Car(b, c);
    float deck = CarDeck(c);
    b.SetColor(palette::kWhite);
    // The box body runs from z -2.6, flush with the rear, to 0.9. The cabin begins at 0.7, so the
    // two overlap and no slit shows between them.
    b.BevelBox({0, deck + 0.75f, -0.85f}, {2.0f, 1.5f, 3.5f}, 0.08f);
    b.SetColor(palette::kRed);
    for (float x : {-1.005f, 1.005f}) {
        b.Box({x, c.clearance + 0.45f, 0}, {0.02f, 0.2f, 5.0f});
        // Two crossed bars form the side cross. They share a plane, but having the same colour
        // makes the overlap invisible.
        b.Box({x, deck + 0.8f, -0.9f}, {0.02f, 0.7f, 0.22f});
        b.Box({x, deck + 0.8f, -0.9f}, {0.02f, 0.22f, 0.7f});
    }
    // The roof cross is centred 5 mm above the box's top at deck + 1.5, so it stands just clear of
    // it.
    b.Box({0, deck + 1.505f, -0.9f}, {0.8f, 0.02f, 0.25f});
    b.Box({0, deck + 1.505f, -0.9f}, {0.25f, 0.02f, 0.8f});
    b.SetColor(palette::kDarkGlass);
    b.Box({0, deck + 0.95f, -2.61f}, {1.2f, 0.5f, 0.02f});
    b.SetColor(palette::kRed);
    // The beacons' undersides are level with the box's roof, near its front edge.
    b.Box({-0.5f, deck + 1.56f, 0.75f}, {0.4f, 0.12f, 0.2f});
    b.SetColor({0.15f, 0.3f, 1.0f});
    b.Box({0.5f, deck + 1.56f, 0.75f}, {0.4f, 0.12f, 0.2f});
}

// A city bus, 11 m long: a row of windows down each side, six wheels.
void Bus(MeshBuilder& b) {
    const float length = 11, width = 2.5f, clearance = 0.35f, height = 2.9f;
    const Vec3 body{0.95f, 0.7f, 0.12f}, stripe{0.8f, 0.15f, 0.1f};
    b.SetColor(body);
    b.BevelBox({0, clearance + height * 0.5f, 0}, {width, height, length}, 0.15f);
    b.SetColor(stripe);
    // Trim is centred slightly outside the wall it lies on, here by 5 mm, so that it isn't buried
    // in the body or level with it.
    for (float x : {-width * 0.5f - 0.005f, width * 0.5f + 0.005f})
        b.Box({x, clearance + 0.7f, 0}, {0.02f, 0.25f, length - 0.4f});
    b.SetColor(palette::kDarkGlass);
    // Windows 1.35 long at a spacing of 1.55 leave pillars of 0.2. The row runs from z -4.975 to
    // 4.125, inside the body's 5.5 either way.
    for (float x : {-width * 0.5f - 0.01f, width * 0.5f + 0.01f})
        for (int i = 0; i < 6; ++i)
            b.Box({x, clearance + 1.85f, -4.3f + 1.55f * static_cast<float>(i)}, {0.02f, 0.9f, 1.35f});
    b.Box({0, clearance + 1.7f, length * 0.5f + 0.01f}, {width - 0.3f, 1.4f, 0.02f});
    b.Box({0, clearance + 2.0f, -length * 0.5f - 0.01f}, {width - 0.5f, 0.8f, 0.02f});
    b.SetColor({1.0f, 0.55f, 0.1f});
    // The lit sign begins at clearance + 2.525, above the windscreen's top edge at clearance +
    // 2.4.
    b.Box({0, clearance + 2.65f, length * 0.5f + 0.015f}, {1.5f, 0.25f, 0.02f});
    b.SetColor(palette::kHeadlight);
    for (float x : {-0.9f, 0.9f}) b.Box({x, clearance + 0.45f, length * 0.5f + 0.01f}, {0.3f, 0.15f, 0.03f});
    b.SetColor(palette::kTaillight);
    for (float x : {-0.95f, 0.95f}) b.Box({x, clearance + 0.55f, -length * 0.5f - 0.01f}, {0.25f, 0.3f, 0.03f});
    b.SetColor(palette::kTrim);
    b.Box({0, clearance + 0.12f, length * 0.5f + 0.04f}, {width, 0.2f, 0.1f});
    // The roof unit's underside is 2.5 cm below the roof, so it looks seated rather than floating.
    b.Box({0, clearance + 3.0f, -2}, {1.4f, 0.25f, 2.2f});
    // One axle in front and two behind. The rear pair is 1.3 apart, more than the 1.0 wheel
    // diameter, so the tyres don't meet. Each wheel's centre height equals its radius, which puts
    // it on the ground.
    for (float z : {3.6f, -2.6f, -3.9f})
        for (float x : {-1.05f, 1.05f}) Wheel(b, {x, 0.5f, z}, 0.5f, 0.35f, palette::kHub);
}

}  // namespace

void AddTrafficModels(ModelTable& table) {
    using Build = void (*)(MeshBuilder&);
    // Models are appended to the table in this order; the loop doesn't check whether a name is
    // already there.
    const std::pair<const char*, Build> models[] = {{"traffic_car_0", Sedan}, {"traffic_car_1", Hatchback},
                                                    {"traffic_car_2", Pickup}, {"ambulance", Ambulance},
                                                    {"police_car", PoliceCar}, {"bus", Bus}};
    for (const auto& [name, build] : models) {
        MeshBuilder b;
        build(b);
        table.emplace_back(name, std::move(b).Build());
    }
}

}  // namespace ms::models
