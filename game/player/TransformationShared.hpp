#pragma once
// The form controller's class-level fields: the player's current form and the
// robot that plays. Set again when the mission scene starts.
namespace ms {

// Form numbers of vehicleNumber.
enum FormNumber : int { kFormRobot = 0, kFormCar = 1, kFormTank = 2, kFormUfo = 5, kFormBike = 6, kFormDrone = 8 };

struct TransformationShared {
    int vehicleNumber = kFormRobot;
    int player_number = 0;
};

}  // namespace ms
