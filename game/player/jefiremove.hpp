#pragma once
// Steers the UFO's shots and fire along the marker tagged "JETMOVEFIRE".
#include "game/player/ShotMover.hpp"

namespace ms {

class jefiremove : public ShotMover {
public:
    jefiremove() : ShotMover("JETMOVEFIRE") {}
};

}  // namespace ms
