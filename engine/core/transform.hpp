/*
 * Stores only local values and derives world ones on each call, so a write to a local field shows
 * in the next world read of the object and its descendants. Nothing is cached: each world read
 * walks up to the root. The parent link and the child list are two sides of one relation and must
 * change together, which is why they are private and open only to GameObject and Game.
 */
#pragma once
// Position, rotation and scale of an object, relative to its parent, and the
// ordered list of its children.
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace ms {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One();

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    // The live list, not a copy: a loop that detaches children must run over a copy, as detaching
    // erases from it.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(int index) const { return children_.at(index); }
    int GetSiblingIndex() const;
    Transform* root();
    // A descendant by relative path ("Arm/Hand"), active or not.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // also true for itself

    // Reparents; keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    Vec3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { localRotation = Quat::Euler(deg); }
    Vec3 lossyScale() const;
    void SetPositionAndRotation(Vec3 world, Quat rot) {
        SetPosition(world);
        SetRotation(rot);
    }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Only rotates, so a direction keeps its length whatever the scale.
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }

    void Translate(Vec3 delta, bool worldSpace = false);
    void Rotate(Vec3 eulerDeg, bool worldSpace = false);
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

private:
    friend class GameObject;
    friend class Game;
    // Leaves the local values alone, so the world pose can change unless the caller restores it.
    void DetachFromParent();
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace ms
