#pragma once
// The follow camera's obstacle handling: when something lies behind the
// target, the camera goes to the obstacle and rises above it.
//
// Raycast: a ray from the target's local point `offset` backward, up to
// distanceCheck, hits something other than the target (or its parts).
// Collider: the "Bumper" trigger one unit behind the target holds a collider
// not ignored; the point used is where the same ray meets it, or the bumper's
// own position when the ray misses (an obstacle beside the line).
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class DetectionTrigger;
class Game;
class Transform;

class CameraBumper {
public:
    enum class CollisionType { None = 0, Raycast = 1, Collider = 2 };
    struct Hit {
        Vec3 point;
        Vec3 normal;
        float distance = 0;
        Ref<GameObject> object;
    };

    Hit hit;
    bool isColliderHit = false;  // kept for content; nothing drives it
    Ref<GameObject> ourBumper;
    Ref<DetectionTrigger> ourDetectionTrigger;
    CollisionType collisionType = CollisionType::Raycast;
    float distanceCheck = 2.5f;
    float newCameraHeight = 1;
    Vec3 offset;
    std::vector<Ref<GameObject>> ourIgnores;
    std::vector<std::string> ourIgnoreTypes;

    bool IsBumperHit(Game& game, Transform& target);
    // The wanted position as the bumper allows it; t is dt x damping.
    Vec3 UpdatePosition(Game& game, Transform& target, Vec3 wanted, float t);
    // Where a camera moved to `position` stops short of an obstacle between
    // the target and it (never inside a collider); none when the mode is None.
    Vec3 KeepOut(Game& game, Transform& target, Vec3 position) const;

    void Ignore(GameObject& object);
    void StopIgnoring(const GameObject& object);

private:
    bool RayHit(Game& game, Transform& target);
    DetectionTrigger& Trigger(Game& game);
};

}  // namespace ms
