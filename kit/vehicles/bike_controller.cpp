/*
 * Adds a visible roll to the shared ground driving. The base Update moves and turns the bike, then
 * calls AfterMove last, which rolls the model child alone, so the bike's own rotation stays pure
 * yaw.
 */
#include "kit/vehicles/bike_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"

namespace ms {

BikeController::BikeController() {
    maxSpeed = 28;
    acceleration = 14;
    steering = 90;
}

void BikeController::Start() {
    if (Transform* child = transform().Find(kModelChild)) {
        model_ = &child->gameObject();
        modelRest_ = child->localRotation;
    }
}

void BikeController::AfterMove(float steerInput, float dt) {
    // The sign of the speed is dropped, so reversing leans the same way as rolling forward. At 14
    // of 28 with full steer the lean heads for 25 * 0.5 = 12.5 degrees.
    const float speedShare = maxSpeed > 0 ? std::clamp(std::fabs(speed()) / maxSpeed, 0.0f, 1.0f) : 0.0f;
    const float wanted = steerInput * leanAngle * speedShare;
    lean_ += (wanted - lean_) * (1.0f - std::exp(-leanSpeed * dt));
    // A roll about the forward axis; a negative Z angle tips the top to the right.
    if (model_) model_->transform().localRotation = Quat::Euler(0, 0, -lean_) * modelRest_;
}

void RegisterBikeController(Registry& registry) {
    GroundVehicleFields(registry.Class<BikeController>("BikeController"))
        .Field("leanAngle", &BikeController::leanAngle)
        .Field("leanSpeed", &BikeController::leanSpeed)
        .ReadOnly("lean", &BikeController::lean);
}

}  // namespace ms
