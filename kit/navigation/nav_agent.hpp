#pragma once
// A character that walks the navigation mesh. Given a destination it finds
// the shortest path on the mesh of the level it stands in and walks its
// corners at `speed`, turning toward where it goes at `angularSpeed`, until it
// is within `stoppingDistance` of the destination (measured along the path).
// Stop() halts it where it is, and it stays halted, whatever destination it is
// given, until Resume().
//
// An agent off the mesh, or a destination off the mesh or out of reach, logs
// one line and leaves the agent standing.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class NavSurface;

class NavAgent : public Behaviour {
public:
    static constexpr double kRepathSeconds = 0.25;  // a moving destination is planned again at most this often
    static constexpr float kRepathDistance = 0.5f;  // and only once it has moved this far

    float speed = 3.5f;
    float angularSpeed = 360;  // degrees per second; 0 leaves the rotation alone
    float stoppingDistance = 0;
    bool isStopped = false;

    // False (with one logged line) when no path leads there; the agent then stands.
    bool SetDestination(Vec3 destination);
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }
    void ResetPath();

    bool hasPath() const { return !corners_.empty(); }
    Vec3 destination() const { return destination_; }
    // Along the rest of the path; 0 without one.
    float remainingDistance() const;
    // The path's corners from where it was planned, destination last.
    const std::vector<Vec3>& corners() const { return corners_; }
    bool onNavMesh() const;
    bool arrived() const { return hasPath() && remainingDistance() <= stoppingDistance + 1e-4f; }

    void Update() override;

private:
    NavSurface* Surface();
    bool Plan();
    void Complain(const std::string& reason);

    Ref<NavSurface> surface_;
    std::vector<Vec3> corners_;
    std::size_t next_ = 0;  // the corner it walks to
    Vec3 destination_;
    Vec3 planned_;  // the destination of the current path
    bool pending_ = false;
    double plannedAt_ = -1e9;
    std::string complaint_;  // the last line logged, so it is logged once
};

}  // namespace ms
