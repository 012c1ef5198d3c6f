#pragma once
// Small behaviours that scenario tests drive, and a scene of them built in code:
//
//   /Ghost            tagged Player, inactive (so #Player must skip it)
//   /World
//     /World/Hero     tagged Player, ScenarioProbe (target -> Crate, targets -> [Crate, Lamp])
//     /World/Crate    inactive
//   /Lamp             tagged Light, ScenarioProbe
//   /Zone             a trigger box centred 1 above it, at (10, 0, 0)
//   /Canvas/Plus      Button -> Hero's ScenarioProbe.Add(1), child Label with a Text "Plus"
//   /Canvas/Locked    Button, not interactable, same binding
//   /Canvas/Hidden    Button, inactive, same binding
//   /Canvas/Bar       Image filled to 0.25
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/math.hpp"

namespace ms {
class Game;
class Collider;
}

namespace ms::scenario_test {

class ScenarioProbe : public Behaviour {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec3 offset;
    Ref<GameObject> target;
    Ref<GameObject> spare;  // never set
    std::vector<Ref<GameObject>> targets;
    int entered = 0;
    int exited = 0;
    int touched = 0;
    bool dead = false;

    void Add(int amount) { count += amount; }
    void Die() { dead = true; }
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++exited; }
    void OnPointerDown() override { ++touched; }
};

struct ScenarioProbeShared {
    int lives = 3;
};

// Starts a four-second wait when it starts.
class ScenarioTimer : public Behaviour {
public:
    bool rung = false;
    void Start() override { StartRoutine(Ring()); }

private:
    Routine Ring() {
        co_await Wait(4);
        rung = true;
    }
};

void BuildProbeScene(Game& game);

}  // namespace ms::scenario_test
