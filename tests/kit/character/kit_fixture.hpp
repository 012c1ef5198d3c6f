#pragma once
// Small builders shared by the character kit tests: characters with a
// capsule and a health status, shot templates, and waiting in game time.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"
#include "kit/character/attack_trigger.hpp"
#include "kit/character/health_status.hpp"
#include "kit/character/shot_hit_status.hpp"

namespace ms::kit_test {

// A character standing at `position` (feet), facing `yaw` degrees from +Z.
inline GameObject& MakeCharacter(Game& game, const std::string& name, const std::string& tag, Vec3 position,
                                 float yaw = 0) {
    GameObject& o = game.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(position);
    o.transform().SetRotation(Quat::Euler(0, yaw, 0));
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.center = {0, 1, 0};
    capsule.radius = 0.4f;
    capsule.height = 2;
    o.AddComponent<HealthStatus>();
    return o;
}

inline HealthStatus& Health(GameObject& character) { return *character.GetComponent<HealthStatus>(); }

// A shot template with a small trigger sphere.
inline GameObject& MakeShotTemplate(Game& game, int damage, float speed, const std::string& name = "Shot") {
    GameObject& shot = game.CreateAsset(name);
    auto& hit = shot.AddComponent<ShotHitStatus>();
    hit.damage = damage;
    hit.speed = speed;
    hit.lifetime = 2;
    auto& sphere = shot.AddComponent<SphereCollider>();
    sphere.radius = 0.2f;
    sphere.isTrigger = true;
    return shot;
}

inline AttackTrigger& Arm(GameObject& character, GameObject& shotTemplate) {
    auto& attack = character.AddComponent<AttackTrigger>();
    attack.skills = {Ref<GameObject>(&shotTemplate)};
    return attack;
}

inline int CountNamed(const Game& game, const std::string& name) {
    int n = 0;
    for (const auto& o : game.objects())
        if (o && o->name == name && !o->IsRemoved()) ++n;
    return n;
}

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace ms::kit_test
