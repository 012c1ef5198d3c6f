#pragma once
// Steers the dinosaur's shots along the marker tagged "Dragion".
#include "game/player/ShotMover.hpp"

namespace ms {

class Dragon_move : public ShotMover {
public:
    Dragon_move() : ShotMover("Dragion") {}
};

}  // namespace ms
