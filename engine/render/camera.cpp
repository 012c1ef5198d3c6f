/*
 * Connects cameras to their game's RenderScene: enabling a camera joins the scene, disabling or
 * destroying it leaves, and Active asks the scene which camera to draw through. RegisterCamera
 * names the fields that content can set.
 */
#include "engine/render/camera.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/render/render_scene.hpp"

namespace ms {

Camera::~Camera() {
    // Goes through the slot instead of game(), and does nothing when the slot names no scene.
    if (renderSlot_.scene) renderSlot_.scene->Leave(*this);
}

// The scene's list is per run; a look-up through a const game still fills it lazily.
Camera* Camera::Active(const Game& game) { return RenderScene::Of(const_cast<Game&>(game)).ActiveCamera(game); }

void Camera::OnEnable() { RenderScene::Of(game()).Join(*this); }
void Camera::OnDisable() { RenderScene::Of(game()).Leave(*this); }

void RegisterCamera(Registry& registry) {
    registry.Class<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewportOrigin", &Camera::viewportOrigin)
        .Field("viewportSize", &Camera::viewportSize);
}

}  // namespace ms
