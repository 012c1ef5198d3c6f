#pragma once
// A panel that its own buttons open and close (the map's tips, for one).
#include "engine/core/component.hpp"

namespace ms {

class MenuPanel : public Behaviour {
public:
    void Open();
    void Close();
};

}  // namespace ms
