#pragma once
// Flight for the drone and UFO forms: "Horizontal" turns, "Vertical" flies
// forward and back, the up and down buttons (or Up/Down from on-screen hold
// buttons) climb and sink. Speeds ease toward what the controls ask at
// `acceleration` per second. It never goes lower than `minHeight` above the
// ground (y = 0) or a roof below it, and a ray ahead stops it `bodyRadius`
// short of a wall. The child "Model", when there is one, bobs while it hovers.
// Kinematic: it moves its transform. With `controlEnabled` off it ignores
// the controls and comes to a hover.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class DroneController : public Behaviour {
public:
    static constexpr const char* kModelChild = "Model";

    float forwardSpeed = 14;  // metres per second at full "Vertical"
    float turnSpeed = 90;     // degrees per second at full "Horizontal"
    float climbSpeed = 6;     // metres per second up or down
    float acceleration = 4;   // how fast the speeds follow the controls, per second
    float minHeight = 0.5f;
    float bodyRadius = 1;
    float hoverAmplitude = 0.15f;  // metres
    float hoverFrequency = 0.6f;   // bobs per second
    bool controlEnabled = true;
    bool useInput = true;
    std::string upButton = "Jump";
    std::string downButton = "Descend";
    std::string downKey = "LeftShift";

    // The controls for the next Update, -1..1; read from the axes when useInput is on.
    float forward = 0;
    float turn = 0;

    void Up(bool held) { upHeld_ = held; }
    void Down(bool held) { downHeld_ = held; }

    float speed() const { return speed_; }          // metres per second along its forward
    float climbRate() const { return climbRate_; }  // metres per second, positive rising

    void Start() override;
    void Update() override;

private:
    float Lift() const;  // -1, 0 or 1 from the up and down controls
    float Floor(Vec3 from);  // the lowest height it may have below `from`
    void Bob(float dt);

    Ref<GameObject> model_;
    Vec3 modelRest_;
    float speed_ = 0;
    float climbRate_ = 0;
    float hoverPhase_ = 0;  // its own: a bob that followed the run's clock would differ from run to run
    bool upHeld_ = false;
    bool downHeld_ = false;
};

}  // namespace ms
