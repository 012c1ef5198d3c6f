#pragma once
// The small rotating promotion button: every 2 s the object tagged
// "CPButton" shows the next promoted game's icon, once its picture is there;
// a tap opens that game's store page.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class JsonConvert : public Behaviour {
public:
    int count = 0;
    bool TurnOnStart = false;
    std::string CurrenLink;

    void Start() override;
    void CrossPromotionClick();
    void NAVIG(std::string name);

    // Timed sequences, started by the class itself; scenarios may start them by name.
    Routine LoadOthers();
};

}  // namespace ms
