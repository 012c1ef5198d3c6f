#pragma once
// The mini-map: a small top-down view centred on its target, with markers
// that follow their own targets and carry an icon.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class MiniMap : public Behaviour {
public:
    Ref<GameObject> target;  // the map is centred on it
    float range = 120;       // metres shown from the centre to the edge

    void SetTarget(Ref<GameObject> newTarget) { target = std::move(newTarget); }
};

// A marker on the mini-map. A marker whose target is gone is not shown.
class MiniMapMarker : public Behaviour {
public:
    Ref<GameObject> target;  // none: the marker's own object
    std::string icon = "enemy";
    float size = 1;

    bool Visible() const;
};

}  // namespace ms
