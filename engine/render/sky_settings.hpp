#pragma once
// The scene's sky colours, ambient light and fog (the first enabled one
// created counts).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_slot.hpp"

namespace ms {

class SkySettings : public Behaviour {
public:
    SkySettings() = default;
    SkySettings(const SkySettings&) = default;
    ~SkySettings() override;

    Vec3 skyTop{0.35f, 0.55f, 0.9f};
    Vec3 skyHorizon{0.8f, 0.88f, 0.95f};
    Vec3 ambient{0.35f, 0.35f, 0.4f};
    bool fog = true;
    Vec3 fogColor{0.8f, 0.88f, 0.95f};
    float fogStart = 60;
    float fogEnd = 250;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderScene;
    RenderSlot renderSlot_;
};

}  // namespace ms
