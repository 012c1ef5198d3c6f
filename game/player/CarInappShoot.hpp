#pragma once
// A shop model that fires a volley when touched: at start and at each touch it
// switches off its box collider and itself (so it cannot be touched again),
// fires three volleys 0.1 s, 0.6 s and 1.1 s later, and switches both back on
// at 2.1 s. The timed calls run while the component is off.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class CarInappShoot : public Behaviour {
public:
    static constexpr double kVolleys[] = {0.1, 0.6, 1.1};
    static constexpr double kReady = 2.1;
    static constexpr double kShotSeconds = 1;

    Ref<GameObject> Shoot_Particel;
    Ref<GameObject> Shoot_Position, Shoot_Position1;

    void Start() override;
    void OnPointerDown() override;

private:
    void Begin();
    void Volley();
    void Ready();
    void SetTouchable(bool touchable);
};

}  // namespace ms
