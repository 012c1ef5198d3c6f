#pragma once
// The scene's directional light: the first enabled one created lights the
// scene. Its sky colours and fog are the SkySettings beside it.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_slot.hpp"
#include "engine/render/sky_settings.hpp"

namespace ms {

class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light&) = default;
    ~Light() override;

    Vec3 color{1, 0.97f, 0.9f};
    float intensity = 1;
    // The light shines along its object's forward axis.

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderScene;
    RenderSlot renderSlot_;
};

}  // namespace ms
