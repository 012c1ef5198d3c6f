/*
 * Start and a touch both enter Begin, which locks the model and queues the volleys and the
 * unlocking as timed calls; Ready ends the cycle.
 */
#include "game/player/CarInappShoot.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"

namespace ms {

void CarInappShoot::Start() { Begin(); }

void CarInappShoot::OnPointerDown() {
    if (enabled()) Begin();
}

void CarInappShoot::Begin() {
    SetTouchable(false);
    // All calls are queued at once, so their times count from Begin and not from one another.
    // Shots of the last volley go at 1.1 + 1 = 2.1 s, just when Ready is due.
    for (double at : kVolleys) Invoke(&CarInappShoot::Volley, at);
    Invoke(&CarInappShoot::Ready, kReady);
}

void CarInappShoot::Ready() { SetTouchable(true); }

void CarInappShoot::SetTouchable(bool touchable) {
    // Without a box collider only the component's enabled state changes, which OnPointerDown
    // checks.
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(touchable);
    SetEnabled(touchable);
}

void CarInappShoot::Volley() {
    if (!Shoot_Particel) return;
    for (const Ref<GameObject>* point : {&Shoot_Position, &Shoot_Position1}) {
        if (!*point) continue;
        GameObject& shot = game().Instantiate(*Shoot_Particel, (*point)->transform().position(), Quat::Identity());
        game().Destroy(shot, kShotSeconds);
    }
}

void RegisterCarInappShoot(Registry& registry) {
    registry.Class<CarInappShoot>("CarInappShoot")
        .Field("Shoot_Particel", &CarInappShoot::Shoot_Particel)
        .Field("Shoot_Position", &CarInappShoot::Shoot_Position)
        .Field("Shoot_Position1", &CarInappShoot::Shoot_Position1);
}

}  // namespace ms
