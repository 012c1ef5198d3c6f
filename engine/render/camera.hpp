#pragma once
// A camera. The renderer draws through the active camera: the enabled camera
// on an active object with the highest depth (ties: the one created first).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_slot.hpp"

namespace ms {

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    Vec3 backgroundColor{0.45f, 0.65f, 0.9f};
    // Normalised viewport rectangle on the screen: x, y of its lower-left corner, then width, height.
    Vec3 viewportOrigin{0, 0, 0};
    Vec3 viewportSize{1, 1, 0};

    // The camera the renderer draws through, or null.
    static Camera* Active(const Game& game);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderScene;
    RenderSlot renderSlot_;
};

}  // namespace ms
