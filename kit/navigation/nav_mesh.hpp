#pragma once
// A navigation mesh built from boxes of level geometry (ground, buildings),
// and the path queries agents ask of it. Walkable is whatever an agent of the
// build's radius, height and climb can stand on; the inside and the walls of
// a building are not, so paths go around them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace ms {

struct NavBox {
    Vec3 center;       // world
    Vec3 halfExtents;  // along the box's own axes, scale applied
    Quat rotation;
};

struct NavBuildSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float maxSlope = 45;  // degrees
};

// Bounds in world space; min.y/max.y are widened to the geometry.
struct NavBounds {
    Vec3 min, max;
    bool ContainsXZ(Vec3 p) const { return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z; }
};

enum class NavPathStatus { Ok, NoMesh, StartOffMesh, EndOffMesh, Unreachable };
const char* NavPathStatusText(NavPathStatus status);

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds from the boxes, clipped to `bounds` in x and z. False with a
    // reason when nothing walkable is left (the mesh is then empty).
    bool Build(const std::vector<NavBox>& boxes, const NavBounds& bounds, const NavBuildSettings& settings,
               std::string& error);
    bool empty() const { return polygons_ == 0; }
    const NavBounds& bounds() const { return bounds_; }
    int polygonCount() const { return polygons_; }

    // The closest point of the mesh within reach of `p` (2 m across, 4 m up and down).
    bool NearestPoint(Vec3 p, Vec3& onMesh) const;
    // The corners of the shortest path from `start` to `end`, both ends
    // included. Anything other than Ok leaves `corners` empty.
    NavPathStatus FindPath(Vec3 start, Vec3 end, std::vector<Vec3>& corners) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour_;
    NavBounds bounds_;
    int polygons_ = 0;
};

}  // namespace ms
