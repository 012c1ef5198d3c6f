#pragma once
// A tip picture over the bottom right of the screen, switched on and off with
// the key H.
#include <string>

#include "engine/core/component.hpp"

namespace ms {

struct ScreenRect;
struct ScreenSize;

class ShowTip : public Behaviour {
public:
    std::string tip;  // the picture's sprite
    bool show = true;

    void Update() override;
    void OnGUI() override;

    // Where the picture is drawn on a screen of `screen` pixels.
    static ScreenRect Place(const ScreenSize& screen);
};

}  // namespace ms
