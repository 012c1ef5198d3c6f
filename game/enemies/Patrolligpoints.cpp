/*
 * Sends a navigation agent from waypoint to waypoint. Start picks the first target and Update
 * watches the distance to it; both then call SendAgent, which reads the shared index `number`, so
 * that index has to lie inside the list before the call.
 */
#include "game/enemies/Patrolligpoints.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "game/enemies/vRotateObject.hpp"
#include "kit/navigation/nav_agent.hpp"

namespace ms {

// Needs a non-empty list; both callers return early on an empty one.
int Patrolligpoints::RandomIndex() {
    return game().random().Range(0, static_cast<int>(waypoints.size()));
}

// Indexes the list without a check of its own. The speed is handed over here, so a changed `speed`
// reaches the agent at the next waypoint.
void Patrolligpoints::SendAgent() {
    const Ref<GameObject>& point = waypoints[number];
    if (!agent_ || !point) return;
    agent_->speed = speed;
    agent_->SetDestination(point->transform().position());
}

// At start rather than on enable: the level's mesh is built by then.
void Patrolligpoints::Start() {
    agent_ = GetComponent<NavAgent>();
    if (waypoints.empty()) return;
    if (!sequenced) number = RandomIndex();
    // In sequenced mode the index is the one set from outside and may miss the list: with 3
    // waypoints, 5 becomes 0.
    if (number < 0 || number >= static_cast<int>(waypoints.size())) number = 0;
    SendAgent();
}

void Patrolligpoints::Update() {
    if (Stop) {
        if (agent_) agent_->Stop();
        return;
    }
    // Checked again here because the list and index are public and can change after Start.
    if (waypoints.empty() || number < 0 || number >= static_cast<int>(waypoints.size())) return;
    const Ref<GameObject>& point = waypoints[number];
    if (!point || Distance(transform().position(), point->transform().position()) >= StoppingDistance) return;
    if (!sequenced) {
        number = RandomIndex();
    } else if (number + 1 >= static_cast<int>(waypoints.size())) {
        if (agent_) agent_->Stop();
        for (vRotateObject* spin : gameObject().GetComponentsInChildren<vRotateObject>(true)) spin->SetEnabled(false);
        number = 0;
    } else {
        ++number;
    }
    SendAgent();
}

void RegisterPatrolligpoints(Registry& registry) {
    registry.Class<Patrolligpoints>("Patrolligpoints")
        .Field("waypoints", &Patrolligpoints::waypoints)
        .Field("number", &Patrolligpoints::number)
        .Field("speed", &Patrolligpoints::speed)
        .Field("Stop", &Patrolligpoints::Stop)
        .Field("sequenced", &Patrolligpoints::sequenced)
        .Field("StoppingDistance", &Patrolligpoints::StoppingDistance);
}

}  // namespace ms
