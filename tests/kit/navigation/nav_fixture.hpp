#pragma once
// A level for the navigation tests: a 100 m square of ground and buildings
// (static solid boxes) under a level root that carries the mesh.
#include <gtest/gtest.h>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"
#include "kit/navigation/nav_agent.hpp"
#include "kit/navigation/nav_surface.hpp"

namespace ms::nav_test {

inline GameObject& MakeBox(Game& game, const std::string& name, Vec3 center, Vec3 size, Transform* parent) {
    GameObject& o = game.CreateObject(name, parent);
    o.isStatic = true;
    o.transform().SetPosition(center);
    o.transform().localScale = size;
    o.AddComponent<BoxCollider>();
    return o;
}

struct NavLevel {
    TestGame t;
    GameObject* ground = nullptr;
    GameObject* level = nullptr;

    // The level root starts inactive: its mesh is built when it switches on.
    NavLevel() {
        Game& game = t.game();
        ground = &MakeBox(game, "Ground", {0, -0.5f, 0}, {100, 1, 100}, nullptr);
        level = &game.CreateObject("Level");
        level->SetActive(false);
        level->AddComponent<NavSurface>().ground = ground;
    }
    // A 10 m building, 20 m tall, standing on the ground at (x, z).
    GameObject& Building(float x, float z, Vec3 size = {10, 20, 10}) {
        return MakeBox(t.game(), "Building", {x, size.y / 2, z}, size, &level->transform());
    }
    NavAgent& Agent(Vec3 at, const std::string& name = "Agent") {
        GameObject& o = t.game().CreateObject(name, &level->transform());
        o.transform().SetPosition(at);
        return o.AddComponent<NavAgent>();
    }
    NavSurface& surface() { return *level->GetComponent<NavSurface>(); }
    void SwitchOn() { level->SetActive(true); }
};

// True when the segment from a to b passes through the box (x and z only).
inline bool CrossesBox(Vec3 a, Vec3 b, Vec3 center, Vec3 half) {
    for (int i = 0; i <= 200; ++i) {
        const Vec3 p = Lerp(a, b, i / 200.0f);
        if (std::abs(p.x - center.x) < half.x && std::abs(p.z - center.z) < half.z) return true;
    }
    return false;
}

}  // namespace ms::nav_test
