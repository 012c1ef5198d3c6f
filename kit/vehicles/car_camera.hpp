#pragma once
// The car form's camera: after every frame's updates it follows the car from
// its current view, and ChangeView switches to the next one. Views, cycling:
//   0 chase: behind and above, easing after the car at `smooth`
//   1 hood: fixed on the car at `hoodOffset` (its own space), looking ahead
//   2 top-down: `topHeight` above the car, looking straight down, the car's
//     forward at the top of the screen
// Without a target it stays where it is. Its object carries the tag "CarCamera".
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "kit/vehicles/chase_view.hpp"

namespace ms {

class CarCamera : public Behaviour {
public:
    enum View { kChase = 0, kHood = 1, kTopDown = 2, kViewKinds = 3 };
    static constexpr float kLookHeight = 1.0f;
    static constexpr float kHoodLookAhead = 12.0f;

    Ref<GameObject> target;  // the car or tank it follows
    int view = 0;
    int viewCount = kViewKinds;
    float height = 3;        // chase view
    float distance = 7.5f;
    Vec3 hoodOffset{0, 1.45f, 0.6f};
    float topHeight = 28;
    float smooth = 6;        // chase and top-down: how fast it closes in, per second (0: at once)

    void SetTarget(Ref<GameObject> newTarget) { target = std::move(newTarget); }
    void ChangeView() { view = viewCount > 0 ? (view + 1) % viewCount : 0; }

    // The kind of the current view (view numbers past the kinds wrap around).
    View viewKind() const { return static_cast<View>((view % kViewKinds + kViewKinds) % kViewKinds); }
    // Where the current view wants the camera, for the current target (which must be set).
    CameraPose DesiredPose() const;

    void LateUpdate() override;
};

}  // namespace ms
