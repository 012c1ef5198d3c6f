#pragma once
// Small builders shared by the vehicle tests: a car body, walls, and poses.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"

namespace ms::vehicle_test {

// A solid box whose base stands at `base`.
inline GameObject& MakeBlock(Game& game, const std::string& name, Vec3 base, Vec3 size) {
    GameObject& block = game.CreateObject(name);
    block.isStatic = true;
    block.transform().SetPosition(base);
    auto& box = block.AddComponent<BoxCollider>();
    box.size = size;
    box.center = {0, size.y / 2, 0};
    return block;
}

// A vehicle object at `position` facing `yaw` degrees from +Z, with a body box of `size` standing on its origin.
template <class Controller>
Controller& MakeVehicle(Game& game, const std::string& name, Vec3 position, float yaw, Vec3 size) {
    GameObject& o = game.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetRotation(Quat::Euler(0, yaw, 0));
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.center = {0, size.y / 2, 0};
    return o.AddComponent<Controller>();
}

inline float Yaw(const GameObject& o) { return o.transform().eulerAngles().y; }

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace ms::vehicle_test
