#include "game/autoplay/NavSteering.hpp"

#include <algorithm>

#include "engine/core/game.hpp"
#include "kit/navigation/nav_surface.hpp"

namespace ms {

namespace {

constexpr float kCornerReached = 0.6f;
constexpr float kRepathMoved = 1.0f;    // the goal moved this far since the plan
constexpr float kOffPath = 3.0f;        // the walker is this far from the leg it walks
constexpr double kRepathSeconds = 1.0;  // and in any case planned again this often
constexpr double kRetrySeconds = 0.5;   // after a failed plan, straight steering until then

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// How far `p` lies from the segment a-b, on the ground.
float FromSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = Flat(b - a), ap = Flat(p - a);
    const float length = ab.SqrLength();
    const float t = length > 1e-6f ? std::clamp((ap.x * ab.x + ap.z * ab.z) / length, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).Length();
}

}  // namespace

void NavSteering::Reset() {
    straight_.Reset();
    corners_.clear();
    next_ = 0;
    plannedGoal_ = {};
    plannedAt_ = kNever;
    planned_ = false;
}

bool NavSteering::Plan(const GameObject& walker, Vec3 goal) {
    Game& game = walker.game();
    corners_.clear();
    next_ = 0;
    plannedGoal_ = goal;
    plannedAt_ = game.time().time;
    const Vec3 at = walker.transform().position();
    const NavSurface* surface = NavSurface::At(game, at);
    if (!surface) return false;
    const NavMesh& mesh = surface->mesh();
    Vec3 start = at, end = goal;
    if (!mesh.NearestPoint(at, start)) return false;
    // A goal off the mesh (inside a box, on a roof) is approached from the mesh's nearest point.
    if (!mesh.NearestPoint(goal, end)) return false;
    if (mesh.FindPath(start, end, corners_) != NavPathStatus::Ok || corners_.empty()) {
        corners_.clear();
        return false;
    }
    next_ = corners_.size() > 1 ? 1 : 0;
    return true;
}

Vec3 NavSteering::Direction(const GameObject& walker, Vec3 goal, const GameObject* goalObject) {
    const double now = walker.game().time().time;
    const Vec3 at = walker.transform().position();
    const bool stale = Flat(goal - plannedGoal_).Length() > kRepathMoved;
    bool strayed = false;
    if (planned_ && next_ < corners_.size())
        strayed = FromSegment(at, next_ > 0 ? corners_[next_ - 1] : at, corners_[next_]) > kOffPath;
    if (stale || strayed || (planned_ && Elapsed(now, plannedAt_, kRepathSeconds)) ||
        (!planned_ && Elapsed(now, plannedAt_, kRetrySeconds)))
        planned_ = Plan(walker, goal);
    if (!planned_) return straight_.Direction(walker, goal, goalObject);
    while (next_ + 1 < corners_.size() && Flat(corners_[next_] - at).Length() < kCornerReached) ++next_;
    // The last leg goes to the goal itself, which may lie off the mesh (a trigger on a box).
    const Vec3 aim = next_ + 1 >= corners_.size() ? goal : corners_[next_];
    const Vec3 direction = straight_.Direction(walker, aim, goalObject);
    return direction;
}

}  // namespace ms
