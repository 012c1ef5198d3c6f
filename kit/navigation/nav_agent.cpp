/*
 * Plans a path over the mesh of the surface the agent stands in and walks its corners frame by
 * frame. SetDestination plans at once or marks the request pending, Plan fills `corners_` and
 * points `next_` at the first one to walk to, and Update carries out pending plans, moves and
 * turns. An empty `corners_` means there is no path, which is also how a failed plan leaves the
 * agent standing.
 */
#include "kit/navigation/nav_agent.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "kit/navigation/nav_surface.hpp"

namespace ms {

// The surface found last is kept while it is enabled, has a mesh and still covers the agent;
// otherwise it is looked up again.
NavSurface* NavAgent::Surface() {
    const Vec3 at = transform().position();
    if (!surface_ || !surface_->isActiveAndEnabled() || !surface_->HasMesh() ||
        !surface_->mesh().bounds().ContainsXZ(at))
        surface_ = NavSurface::At(game(), at);
    return surface_.get();
}

bool NavAgent::onNavMesh() const {
    NavSurface* surface = NavSurface::At(game(), transform().position());
    Vec3 onMesh;
    return surface && surface->mesh().NearestPoint(transform().position(), onMesh);
}

void NavAgent::Complain(const std::string& reason) {
    // A repeated reason is dropped; Plan clears `complaint_` on success, after which the same
    // reason can be logged again.
    if (reason == complaint_) return;
    complaint_ = reason;
    log().Warning(fmt::format("NavAgent {}: {}; it stands still", gameObject().Path(), reason));
}

bool NavAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    // Measured from the planned destination, not the last one asked for, so small moves add up:
    // steps of 0.2 m give 0.2, 0.4, then 0.6 and a new plan.
    if (hasPath() && Distance(destination, planned_) < kRepathDistance) {
        pending_ = false;
        return true;
    }
    if (hasPath() && !Elapsed(time().time, plannedAt_, kRepathSeconds)) {
        pending_ = true;
        return true;
    }
    return Plan();
}

void NavAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    pending_ = false;
}

bool NavAgent::Plan() {
    pending_ = false;
    plannedAt_ = time().time;
    planned_ = destination_;
    next_ = 0;
    NavSurface* surface = Surface();
    const NavPathStatus status = surface ? surface->mesh().FindPath(transform().position(), destination_, corners_)
                                         : NavPathStatus::NoMesh;
    if (status != NavPathStatus::Ok) {
        corners_.clear();
        // A level without a mesh has logged its line; its agents just stand.
        if (status != NavPathStatus::NoMesh || !NavSurface::AnyFailed(game())) Complain(NavPathStatusText(status));
        return false;
    }
    complaint_.clear();
    next_ = 1;  // the first corner is where it stands
    return true;
}

float NavAgent::remainingDistance() const {
    if (next_ >= corners_.size()) return 0;
    float d = Distance(transform().position(), corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i) d += Distance(corners_[i - 1], corners_[i]);
    return d;
}

void NavAgent::Update() {
    if (isStopped || corners_.empty()) return;
    if (pending_ && Elapsed(time().time, plannedAt_, kRepathSeconds) && !Plan()) return;
    // The step does not go past the stopping distance: 3.5 m/s over 0.1 s would be 0.35 m, but
    // with 2.2 m left and a stopping distance of 2 it is 0.2 m.
    float step = std::min(speed * time().deltaTime, remainingDistance() - stoppingDistance);
    if (step <= 0) return;
    Transform& self = transform();
    Vec3 at = self.position();
    const Vec3 from = at;
    // One step may pass several corners; what is left after each is spent on the next leg.
    while (step > 0 && next_ < corners_.size()) {
        const Vec3 to = corners_[next_] - at;
        const float length = to.Length();
        if (length <= step) {
            at = corners_[next_++];
            step -= length;
        } else {
            at += to * (step / length);
            step = 0;
        }
    }
    self.SetPosition(at);
    Vec3 heading = at - from;
    heading.y = 0;
    if (angularSpeed > 0 && heading.SqrLength() > 1e-8f) {
        const float yaw = self.eulerAngles().y;
        const float want = std::atan2(heading.x, heading.z) * kRadToDeg;
        // Brings the turn into -180 to 180 so it goes the short way: from yaw 170 to -170, -340 +
        // 540 = 200, less 180 is a turn of 20 degrees.
        const float delta = std::fmod(want - yaw + 540.0f, 360.0f) - 180.0f;
        const float turn = std::clamp(delta, -angularSpeed * time().deltaTime, angularSpeed * time().deltaTime);
        self.SetRotation(Quat::Euler(0, yaw + turn, 0));
    }
}

void RegisterNavAgent(Registry& registry) {
    registry.Class<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("isStopped", &NavAgent::isStopped)
        .ReadOnly("hasPath", &NavAgent::hasPath)
        .ReadOnly("remainingDistance", &NavAgent::remainingDistance)
        .ReadOnly("onNavMesh", &NavAgent::onNavMesh)
        .Op("SetDestination", &NavAgent::SetDestination)
        .Op("Stop", &NavAgent::Stop)
        .Op("Resume", &NavAgent::Resume)
        .Op("ResetPath", &NavAgent::ResetPath);
}

}  // namespace ms
