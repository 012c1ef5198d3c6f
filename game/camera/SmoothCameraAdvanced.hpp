#pragma once
// The follow camera of showcase and menu scenes: it keeps its camera behind
// and above `target` (distance, height, sideways pan), moves and turns toward
// that place with damping, lets its input bindings change those values within
// their limits, and lets its bumper lift it over what lies behind the target.
// After FocusOn the camera is a child of the target, so it follows the
// target's motion at once and the damping only corrects what remains.
//
// Content sets the limited values as a number (the current value) or as
// [current, min, max]; the bumper as [collisionType, distanceCheck,
// newCameraHeight, [x, y, z] offset]; each control as [target, mouseCode,
// "key", stepSize].
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/camera/CameraBumper.hpp"
#include "game/camera/CameraControl.hpp"
#include "game/camera/LimitedFloat.hpp"

namespace ms {

class SmoothCameraAdvanced;

struct SmoothCameraAdvancedShared {
    Ref<SmoothCameraAdvanced> instance;
};

class SmoothCameraAdvanced : public Behaviour {
public:
    enum class MovementType { Instant = 0, LinearInterpolation = 1, SphericalLinearInterpolation = 2 };

    SmoothCameraAdvanced();

    Ref<GameObject> ourCameraTransform;
    Ref<GameObject> target;
    CameraBumper bumper;
    std::vector<CameraControl> controls;
    Vec3 lookAtOffset;
    Vec3 runtimeOffset;
    MovementType rotationType = MovementType::SphericalLinearInterpolation;
    MovementType translationType = MovementType::SphericalLinearInterpolation;
    LimitedFloat distance{3, 1, 10};
    LimitedFloat height{1, 1, 5};
    LimitedFloat panX{0, -1, 1};
    LimitedFloat panY{0, 0, 2};
    float damping = 5;
    float rotationDamping = 10;

    // The scene's one camera: the known one, else the first in the scene, else
    // one added to the main camera; null when there is no camera at all.
    static SmoothCameraAdvanced* Instance(Game& game);

    // The camera's own transform; on first use the camera joins the bumper's ignores.
    Transform& CameraTransform();
    GameObject* Target() const { return target.get(); }
    // The bumper ignores the new target in place of the old one.
    void SetTarget(GameObject* newTarget);
    Vec3 RuntimeOffset() const { return {panX.current, panY.current, 0}; }
    void SetRuntimeOffset(Vec3 value) { panX.SetCurrent(value.x); }

    // Follows argTarget, framed by its showcase model's height when it has one.
    void FocusOn(GameObject* argTarget);
    void FocusOnObject(Ref<GameObject> argTarget) { FocusOn(argTarget.get()); }
    // Frames the current target again (pan X back to 0).
    void ResetPosition();

    void Awake() override;
    void LateUpdate() override;

    void UpdateControls(float dt);
    void UpdateCameraPosition(float dt);

private:
    // The showcase height of the target, or a negative value without a showcase model.
    float ShowcaseHeight() const;
};

}  // namespace ms
