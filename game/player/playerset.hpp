#pragma once
// The beast form's controller, in the levels that have it: the robot's
// humanoid form turns into a four-legged beast and back, each taking over the
// other's place, rotation and health. It keeps no form number of its own (the
// form controller's vehicleNumber is untouched). Its health bar is out of 200.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"

namespace ms {

class playerset : public Behaviour {
public:
    static constexpr float kBarHealth = 200;

    // Per robot ("CurrentItemInPlay"): the humanoid form and the beast form.
    std::vector<Ref<GameObject>> transformers, tigers;
    Ref<GameObject> transformer, tiger;
    Ref<Animator> anim, anim1;
    Ref<GameObject> Camerashemra;  // the kit camera of the level
    Ref<GameObject> tiger_btn, tiger_btns, bane_btn, bane_btns;
    Ref<GameObject> TransformerIcon, GorrilaIcon;
    Ref<Image> HealthImage;

    void Start() override;
    void Update() override;

    void transform_tiger_bane();  // beast to humanoid
    void transform_bane_tiger();  // humanoid to beast

    // Timed sequences, started by the class itself; scenarios may start them by name.
    Routine bane_come();
    Routine tiger_comes();

private:
    void PointCameraAt(const Ref<GameObject>& target);
};

}  // namespace ms
