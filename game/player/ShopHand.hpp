#pragma once
// One step of the robot shop's pointing-hand tutorial. The step is the stored
// integer "HandImage" (0 on a fresh install). The hand picture shows while the
// step has this hand's value; touching the hand's shop object hides the
// picture, plays the object's animation (if the hand has one) and, only when it
// was this hand's turn, moves the step on. The step is never reset, so the
// tutorial runs once per installation.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class ShopHand : public Behaviour {
public:
    static constexpr const char* kStepKey = "HandImage";

    void Start() override;
    void Update() override;
    void OnPointerDown() override;

protected:
    struct Turn {
        int shownAt;              // the step that shows the hand
        int next;                 // the step after a touch in turn
        const char* animation;    // played on the touched object, or null
        bool everyFrame = true;   // false: the step is tested once, at start
    };
    ShopHand(Ref<GameObject> ShopHand::*hand, Turn turn) : hand_(hand), turn_(turn) {}

private:
    void ShowIfTurn();

    Ref<GameObject> ShopHand::*hand_;
    Turn turn_;
};

}  // namespace ms
