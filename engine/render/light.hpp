#pragma once
// A light. The scene's directional light is the first enabled one created;
// its sky colours and fog are the SkySettings beside it. Spotlights add
// their light per pixel to what lies inside their cone and range (the
// nearest few to the camera, see SceneLighting::kMaxSpots).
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

    enum class Type { Directional = 0, Spot = 1 };

    Type type = Type::Directional;
    Vec3 color{1, 0.97f, 0.9f};
    float intensity = 1;
    float spotAngle = 30;  // degrees, the whole cone
    float range = 10;
    // The light shines along its object's forward axis.

    // Changes the kind of an enabled light at once (the type field is read when it is enabled).
    void SetType(Type newType);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderScene;
    RenderSlot renderSlot_;
    bool joinedAsSpot_ = false;
};

}  // namespace ms
