#pragma once
// The car level's script. Its class-level flag: the briefing has been closed
// (raised by the mission controller's Continue).
namespace ms {

struct CarLevelShared {
    bool Robotcanvas = false;
};

}  // namespace ms
