#pragma once
// Small builders for the hazard tests: tagged objects with box volumes, and
// moving one into another's volume for a physics step and out again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/testing/harness.hpp"
#include "game/state/GameHandler.hpp"

namespace ms::hazard_test {

inline GameObject& MakeVolume(Game& game, const std::string& name, const std::string& tag, Vec3 at,
                              bool trigger = true, Vec3 size = {2, 2, 2}) {
    GameObject& o = game.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

// A template (never in the scene) with nothing on it.
inline GameObject& MakeTemplate(Game& game, const std::string& name) { return game.CreateAsset(name); }

// One physics step inside the target's volume, then one outside it.
// Either may be gone after the hit (a rocket, a victim, a traffic car).
inline void Hit(TestGame& t, GameObject& hitter, const GameObject& target) {
    const Ref<GameObject> hitterLeft(&hitter);
    const Vec3 from = hitter.transform().position();
    t.Enter(hitter.Path(), target.Path());
    t.Frames(2);
    if (hitterLeft) hitter.transform().SetPosition(from);
    t.Frames(2);
}

inline int& NOK(TestGame& t) { return t.game().Shared<GameHandlerShared>().NOK; }

inline int CountNamed(const Game& game, const std::string& name) {
    int n = 0;
    for (const auto& o : game.objects())
        if (o && o->name == name && !o->IsRemoved() && !o->IsAsset()) ++n;
    return n;
}

}  // namespace ms::hazard_test
