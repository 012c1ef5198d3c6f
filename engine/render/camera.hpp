#pragma once
// A camera. The renderer draws through the active camera: the enabled camera
// on an active object with the highest depth (ties: the one created first)
// that draws to the screen. A camera with a target texture draws only when a
// behaviour asks for it (RenderScene::RenderNow), into that texture.
#include "engine/core/component.hpp"
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/mat4.hpp"
#include "engine/render/render_slot.hpp"

namespace ms {

class RenderTexture;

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

    // Draws into this texture instead of the screen; not a content field.
    std::shared_ptr<RenderTexture> targetTexture;
    // Front faces are seen with the other winding (a camera that views a mirror image).
    bool reverseWinding = false;

    // Matrices that replace those made from the transform and fieldOfView
    // (the view as OpenGL's eye space, looking along -Z).
    void SetMatrices(const Mat4& worldToCamera, const Mat4& projection) {
        worldToCamera_ = worldToCamera;
        projection_ = projection;
        hasMatrices_ = true;
    }
    void ResetMatrices() { hasMatrices_ = false; }
    bool hasMatrices() const { return hasMatrices_; }
    const Mat4& worldToCamera() const { return worldToCamera_; }
    const Mat4& projection() const { return projection_; }

    // A world plane the view is cut at: what lies behind it (against its normal) is not drawn.
    // The projection must cut there too (a mirror's slanted near plane); this lets the renderer skip what it cuts.
    void SetClipPlane(Vec3 normal, float distance) {
        clipNormal_ = normal;
        clipDistance_ = distance;
        hasClipPlane_ = true;
    }
    void ClearClipPlane() { hasClipPlane_ = false; }
    bool hasClipPlane() const { return hasClipPlane_; }
    Vec3 clipPlaneNormal() const { return clipNormal_; }
    float clipPlaneDistance() const { return clipDistance_; }

    // The camera the renderer draws through, or null.
    static Camera* Active(const Game& game);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderScene;
    RenderSlot renderSlot_;
    bool hasMatrices_ = false;
    Mat4 worldToCamera_, projection_;
    bool hasClipPlane_ = false;
    Vec3 clipNormal_;
    float clipDistance_ = 0;
};

}  // namespace ms
