#pragma once
// The attack controller's class-level power counters. Set again when the
// mission scene starts; a revive in robot form refills them.
namespace ms {

struct AttacksShared {
    int count = 3;             // robot special attacks
    int Power_Count = 1;       // robot power
    int Bike_Power_Count = 3;
    int JET_Power_Count = 3;   // drone missiles
    int UFO_Power_Count = 3;
    int count_TAnk = 3;

    void Refill() { *this = AttacksShared{}; }
};

}  // namespace ms
