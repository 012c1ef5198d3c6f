// The vehicle components as content files and scenario scripts see them.
#include "engine/content/registry.hpp"
#include "kit/vehicles/bike_camera.hpp"
#include "kit/vehicles/bike_controller.hpp"
#include "kit/vehicles/car_camera.hpp"
#include "kit/vehicles/car_controller.hpp"
#include "kit/vehicles/drone_controller.hpp"
#include "kit/vehicles/flight_camera.hpp"

namespace ms {

namespace {
// A member of GroundVehicle seen as a member of the registered class T.
template <class T, class M>
M T::*As(M GroundVehicle::*member) {
    // Naming a member through T would not be enough: &CarController::maxSpeed still has the type
    // float GroundVehicle::*, because the base declares it. This return uses the language's
    // implicit base-to-derived conversion of member pointers, so it needs no cast and does not
    // compile for a T that is not derived from GroundVehicle. M is a data type for the fields and
    // a function type for speed, blocked and SetBrake.
    return member;
}

// The driving settings and controls every ground vehicle shares.
template <class T>
ClassBuilder<T>& GroundVehicleFields(ClassBuilder<T>&& c) {
    using G = GroundVehicle;
    // Values written to throttle and steer last only while useInput is off; otherwise the next
    // Update replaces them from the axes. speed and blocked are read-only because Update works
    // them out itself.
    c.Field("maxSpeed", As<T>(&G::maxSpeed))
        .Field("reverseSpeed", As<T>(&G::reverseSpeed))
        .Field("acceleration", As<T>(&G::acceleration))
        .Field("brakeDeceleration", As<T>(&G::brakeDeceleration))
        .Field("drag", As<T>(&G::drag))
        .Field("steering", As<T>(&G::steering))
        .Field("stepHeight", As<T>(&G::stepHeight))
        .Field("gravity", As<T>(&G::gravity))
        .Field("controlEnabled", As<T>(&G::controlEnabled))
        .Field("useInput", As<T>(&G::useInput))
        .Field("brakeButton", As<T>(&G::brakeButton))
        .Field("throttle", As<T>(&G::throttle))
        .Field("steer", As<T>(&G::steer))
        .ReadOnly("speed", As<T>(&G::speed))
        .ReadOnly("blocked", As<T>(&G::blocked))
        .Op("SetBrake", As<T>(&G::SetBrake));
    // The builder may be a temporary that ends with the caller's statement, so chain further calls
    // onto the result there and do not store the reference.
    return c;
}
}  // namespace

void RegisterVehicleTypes(Registry& registry) {
    // The shared driving members go in first, and the returned builder then takes the members that
    // belong to the class itself.
    GroundVehicleFields(registry.Class<CarController>("CarController")).Field("isTank", &CarController::isTank);
    // lean is read-only because AfterMove recomputes it on every move; scripts shape it through
    // leanAngle and leanSpeed.
    GroundVehicleFields(registry.Class<BikeController>("BikeController"))
        .Field("leanAngle", &BikeController::leanAngle)
        .Field("leanSpeed", &BikeController::leanSpeed)
        .ReadOnly("lean", &BikeController::lean);
    // A viewCount of 2 makes ChangeView cycle through chase and hood only. A view written directly
    // wraps by kind: 4 shows the hood (4 % 3 = 1) and -1 the top-down view.
    registry.Class<CarCamera>("CarCamera")
        .Field("target", &CarCamera::target)
        .Field("view", &CarCamera::view)
        .Field("viewCount", &CarCamera::viewCount)
        .Field("height", &CarCamera::height)
        .Field("distance", &CarCamera::distance)
        .Field("hoodOffset", &CarCamera::hoodOffset)
        .Field("topHeight", &CarCamera::topHeight)
        .Field("smooth", &CarCamera::smooth)
        .Op("SetTarget", &CarCamera::SetTarget)
        .Op("ChangeView", &CarCamera::ChangeView);
    // Writing the target field and calling SetTarget change the same member, so the later of the
    // two holds.
    registry.Class<BikeCamera>("BikeCamera")
        .Field("target", &BikeCamera::target)
        .Field("bikes", &BikeCamera::bikes)
        .Field("height", &BikeCamera::height)
        .Field("distance", &BikeCamera::distance)
        .Field("smooth", &BikeCamera::smooth)
        .Op("SetTarget", &BikeCamera::SetTarget);
    // forward and turn are replaced from the axes in each running Update while useInput is on. Up
    // and Down latch: after Up(true) the drone keeps climbing until Up(false), as long as
    // controlEnabled is on and nothing asks it to sink.
    registry.Class<DroneController>("DroneController")
        .Field("forwardSpeed", &DroneController::forwardSpeed)
        .Field("turnSpeed", &DroneController::turnSpeed)
        .Field("climbSpeed", &DroneController::climbSpeed)
        .Field("acceleration", &DroneController::acceleration)
        .Field("minHeight", &DroneController::minHeight)
        .Field("bodyRadius", &DroneController::bodyRadius)
        .Field("hoverAmplitude", &DroneController::hoverAmplitude)
        .Field("hoverFrequency", &DroneController::hoverFrequency)
        .Field("controlEnabled", &DroneController::controlEnabled)
        .Field("useInput", &DroneController::useInput)
        .Field("upButton", &DroneController::upButton)
        .Field("downButton", &DroneController::downButton)
        .Field("downKey", &DroneController::downKey)
        .Field("forward", &DroneController::forward)
        .Field("turn", &DroneController::turn)
        .ReadOnly("speed", &DroneController::speed)
        .ReadOnly("climbRate", &DroneController::climbRate)
        .Op("Up", &DroneController::Up)
        .Op("Down", &DroneController::Down);
    // lookHeight can be set here, whereas the car and bike cameras hold theirs as the constant
    // kLookHeight and register no such field.
    registry.Class<FlightCamera>("FlightCamera")
        .Field("target", &FlightCamera::target)
        .Field("height", &FlightCamera::height)
        .Field("distance", &FlightCamera::distance)
        .Field("lookHeight", &FlightCamera::lookHeight)
        .Field("smooth", &FlightCamera::smooth)
        .Op("SetTarget", &FlightCamera::SetTarget);
}

}  // namespace ms
