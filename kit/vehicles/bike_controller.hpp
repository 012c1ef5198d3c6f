#pragma once
// The bike form's driving (see GroundVehicle), quicker than the car, with a
// lean into its turns: the child "Model", when there is one, rolls by up to
// `leanAngle` degrees, in proportion to the steer input and the speed, easing
// at `leanSpeed` per second.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "kit/vehicles/ground_vehicle.hpp"

namespace ms {

class BikeController : public GroundVehicle {
public:
    static constexpr const char* kModelChild = "Model";

    float leanAngle = 25;
    float leanSpeed = 6;

    BikeController();

    float lean() const { return lean_; }  // degrees, positive leaning right

    void Start() override;

protected:
    void AfterMove(float steerInput, float dt) override;

private:
    Ref<GameObject> model_;
    Quat modelRest_;  // the model's own rotation before any lean
    float lean_ = 0;
};

}  // namespace ms
