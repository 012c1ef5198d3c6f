/*
 * Works out world poses by recursing up the parent chain, and sets them by converting the world
 * value into the parent's space and storing the local one. The root ends the recursion, since its
 * local values are its world values. Reparenting goes through the game object's owner, the Game,
 * and then restores the world pose against the new parent.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game.hpp"

namespace ms {

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An empty path gives the object itself, and empty parts are skipped, so "/Arm//Hand" reads as
// "Arm/Hand". The first child with a matching name is taken without going back: of two children
// called "Arm", only the first is searched for "Hand".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->owner_->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Erasing with remove keeps the remaining siblings in order, which their sibling indices
    // depend on.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation).Normalized() : localRotation;
}

void Transform::SetRotation(Quat world) {
    localRotation = parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world.Normalized();
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale) : localScale;
}

// Scales, then rotates, then moves, one level at a time; the inverse undoes these steps in the
// opposite order, starting from the root.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localRotation * Scale(localScale, local) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 unrotated = localRotation.Inverse() * (p - localPosition);
    // An axis scaled to zero has no inverse; it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float v, float s) { return std::abs(s) > 1e-12f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y),
            safeDiv(unrotated.z, localScale.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the parent changes, since all three are derived from the current chain.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    owner_->game().ReparentObject(*owner_, parent);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scaled by 2 becomes a local 3; under a parent scaled
        // to zero the world value is kept as the local one.
        auto safeDiv = [](float v, float s) { return std::abs(s) > 1e-12f ? v / s : v; };
        localScale = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
    }
}

void Transform::Translate(Vec3 delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vec3 eulerDeg, bool worldSpace) {
    Quat r = Quat::Euler(eulerDeg);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        localRotation = (localRotation * r).Normalized();
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    Vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

}  // namespace ms
