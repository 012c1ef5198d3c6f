#include "game/camera/CutsceneFlyover.hpp"

#include <algorithm>

#include "engine/content/registry.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace ms {

void CutsceneFlyover::OnEnable() {
    elapsed = 0;
    Place();
}

void CutsceneFlyover::Update() {
    elapsed += time().deltaTime;
    Place();
}

void CutsceneFlyover::Place() {
    if (!camera) return;
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    const float eased = t * t * (3 - 2 * t);
    Transform& self = transform();
    camera->transform().SetPosition(self.TransformPoint(Lerp(from, to, eased)));
    camera->transform().LookAt(self.TransformPoint(lookAt));
}

void RegisterCutsceneFlyover(Registry& registry) {
    registry.Class<CutsceneFlyover>("CutsceneFlyover")
        .Field("camera", &CutsceneFlyover::camera)
        .Field("from", &CutsceneFlyover::from)
        .Field("to", &CutsceneFlyover::to)
        .Field("lookAt", &CutsceneFlyover::lookAt)
        .Field("duration", &CutsceneFlyover::duration);
}

}  // namespace ms
