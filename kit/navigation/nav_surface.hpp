#pragma once
// The navigation mesh of one level. When its object first becomes active it
// builds the mesh from the solid box colliders of static objects: those of
// `ground` (the walkable floor, which may lie outside the level) and those of
// its own object tree (buildings, walls). The mesh covers the area of the
// level's own objects widened by `margin`, clipped to the geometry. While
// active it is the mesh that agents standing in that area walk on.
//
// A level whose geometry gives no mesh logs one line and its agents stand.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "kit/navigation/nav_mesh.hpp"

namespace ms {

class NavSurface;

// The meshes of the active levels, as agents look them up.
struct NavigationShared {
    std::vector<Ref<NavSurface>> surfaces;
};

class NavSurface : public Behaviour {
public:
    Ref<GameObject> ground;
    float margin = 30;
    float cellSize = 0.5f;
    float agentRadius = 0.4f;

    const NavMesh& mesh() const { return *mesh_; }
    bool built() const { return built_; }
    bool HasMesh() const { return built_ && !mesh_->empty(); }
    int polygonCount() const { return mesh_->polygonCount(); }
    // Builds again from the geometry as it stands now.
    void Rebuild();

    // The active surface whose area holds `position`, or null.
    static NavSurface* At(Game& game, Vec3 position);
    // True while an active surface has failed to build (it has said so already).
    static bool AnyFailed(Game& game);

    // The boxes and area the surface builds from.
    void Gather(std::vector<NavBox>& boxes, NavBounds& area) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavMesh> mesh_ = std::make_unique<NavMesh>();
    bool built_ = false;
};

}  // namespace ms
