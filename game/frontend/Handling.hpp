#pragma once
// The main menu's settings that live for the whole run.
namespace ms {

struct HandlingShared {
    float touchsmooth = 0.1f;  // smoothing of the mission screen's touch pad
};

}  // namespace ms
