#pragma once
// A patrol over waypoints on the navigation mesh, through the object's
// navigation agent: in list order (`sequenced`), ending stopped at the last
// waypoint with its spinning parts off, or at random for ever. `Stop` halts
// it for good.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class NavAgent;

class Patrolligpoints : public Behaviour {
public:
    std::vector<Ref<GameObject>> waypoints;
    int number = 0;
    float speed = 1;
    bool Stop = false;
    bool sequenced = false;
    float StoppingDistance = 0;

    void Start() override;
    void Update() override;

private:
    void SendAgent();
    int RandomIndex();

    Ref<NavAgent> agent_;
};

}  // namespace ms
