#pragma once
// A level's opening cutscene: while its object is active it flies the
// cutscene camera from `from` to `to` over `duration` seconds of game time,
// looking at `lookAt` (positions relative to the cutscene's object).
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class CutsceneFlyover : public Behaviour {
public:
    Ref<GameObject> camera;
    Vec3 from{-30, 25, -30};
    Vec3 to{30, 18, -20};
    Vec3 lookAt{0, 0, 10};
    float duration = 18;
    float elapsed = 0;

    void OnEnable() override;
    void Update() override;

private:
    void Place();
};

}  // namespace ms
