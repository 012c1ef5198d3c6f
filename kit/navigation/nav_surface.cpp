/*
 * Collects the static boxes and the area of a level, builds a mesh from them on first enabling,
 * and keeps the list of enabled surfaces that agents search by position. Gather feeds Rebuild;
 * OnEnable and OnDisable add to and remove from the list in NavigationShared, and At and AnyFailed
 * read it. A surface whose build failed stays in the list: At passes over it and AnyFailed finds
 * it.
 */
#include "kit/navigation/nav_surface.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

namespace {

// Active below `root`: while the root switches on, its children's hierarchy flags may not be set yet.
bool ActiveBelow(const GameObject& o, const GameObject& root) {
    for (const Transform* t = &o.transform(); t && t != &root.transform(); t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

void AddBoxes(const GameObject& root, std::vector<NavBox>& boxes) {
    for (BoxCollider* box : root.GetComponentsInChildren<BoxCollider>(true)) {
        const GameObject& o = box->gameObject();
        if (box->isTrigger || !box->enabled() || !o.isStatic || !ActiveBelow(o, root)) continue;
        const Transform& t = o.transform();
        // Size is scaled, then halved: a side of 2 at scale 3 gives a half extent of 3.
        boxes.push_back({t.TransformPoint(box->center), Scale(box->size, t.lossyScale()) * 0.5f, t.rotation()});
    }
}

void Widen(NavBounds& b, Vec3 p) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
}

void WidenByTree(NavBounds& b, const Transform& t) {
    // A bare group of children stands wherever it was made (often the origin): only its children count.
    if (!t.gameObject().components().empty() || t.children().empty()) Widen(b, t.position());
    for (const Transform* child : t.children())
        if (child->gameObject().activeSelf()) WidenByTree(b, *child);
}

}  // namespace

void NavSurface::Gather(std::vector<NavBox>& boxes, NavBounds& area) const {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first point it is widened to sets both ends, and an untouched area
    // still shows as min above max.
    area = {{inf, inf, inf}, {-inf, -inf, -inf}};
    AddBoxes(gameObject(), boxes);
    // The area is measured before the ground's boxes are added, so a large floor does not stretch
    // it. `boxes` should come in empty: ones already there would count as the level's own.
    const std::size_t own = boxes.size();
    for (std::size_t i = 0; i < own; ++i) {
        Widen(area, boxes[i].center - boxes[i].halfExtents);
        Widen(area, boxes[i].center + boxes[i].halfExtents);
    }
    // The area is that of the objects below; the root's own position counts only when it has none, so a
    // level root at the world's origin does not stretch the mesh of a district far from it.
    for (const Transform* child : transform().children())
        if (child->gameObject().activeSelf()) WidenByTree(area, *child);
    if (area.min.x > area.max.x) Widen(area, transform().position());
    // Height gets no margin, since Build takes it from the geometry.
    area.min -= Vec3{margin, 0, margin};
    area.max += Vec3{margin, 0, margin};
    // If the ground is this object, its boxes are already in.
    if (ground && ground.get() != &gameObject() && ground->activeInHierarchy()) AddBoxes(*ground, boxes);
}

void NavSurface::Rebuild() {
    std::vector<NavBox> boxes;
    NavBounds area;
    Gather(boxes, area);
    NavBuildSettings settings;
    settings.cellSize = cellSize;
    settings.agentRadius = agentRadius;
    std::string error;
    // Set even when the build fails, so switching the level off and on does not repeat the attempt
    // or the warning.
    built_ = true;
    if (!mesh_->Build(boxes, area, settings, error))
        log().Warning(fmt::format("NavSurface {}: its ground gives no navigation mesh ({}); agents there stand still",
                                  gameObject().Path(), error));
}

void NavSurface::OnEnable() {
    if (!built_) Rebuild();
    game().Shared<NavigationShared>().surfaces.emplace_back(this);
}

void NavSurface::OnDisable() {
    auto& list = game().Shared<NavigationShared>().surfaces;
    // References whose surface is gone are cleared out as well.
    std::erase_if(list, [this](const Ref<NavSurface>& s) { return !s || s.get() == this; });
}

NavSurface* NavSurface::At(Game& game, Vec3 position) {
    // Where areas overlap, the surface enabled first wins.
    for (const Ref<NavSurface>& s : game.Shared<NavigationShared>().surfaces)
        if (s && s->HasMesh() && s->mesh().bounds().ContainsXZ(position)) return s.get();
    return nullptr;
}

bool NavSurface::AnyFailed(Game& game) {
    for (const Ref<NavSurface>& s : game.Shared<NavigationShared>().surfaces)
        if (s && !s->HasMesh()) return true;
    return false;
}

void RegisterNavSurface(Registry& registry) {
    registry.Class<NavSurface>("NavSurface")
        .Field("ground", &NavSurface::ground)
        .Field("margin", &NavSurface::margin)
        .Field("cellSize", &NavSurface::cellSize)
        .Field("agentRadius", &NavSurface::agentRadius)
        .ReadOnly("polygonCount", &NavSurface::polygonCount)
        .Op("Rebuild", &NavSurface::Rebuild);
}

}  // namespace ms
