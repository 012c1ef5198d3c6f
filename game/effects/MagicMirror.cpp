/*
 * Draws the scene as seen in a flat mirror into a texture, just before a camera draws the mirror's
 * renderer. While enabled the mirror listens to the render scene. Each viewing camera gets its own
 * hidden reflection camera, made on first use and kept, and they all draw into the mirror's one
 * texture. A flag shared by the game's mirrors stops a reflection from starting another. Disabling
 * gives up the texture and destroys the reflection cameras.
 */
#include "game/effects/MagicMirror.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/render_scene.hpp"

namespace ms {

// Copies the settings alone. The texture and reflection cameras belong to one mirror, which
// destroys the cameras when disabled, so a copy starts without them and makes its own.
MagicMirror::MagicMirror(const MagicMirror& other)
    : Behaviour(other),
      RenderListener(),
      m_DisablePixelLights(other.m_DisablePixelLights),
      m_TextureSize(other.m_TextureSize),
      m_ClipPlaneOffset(other.m_ClipPlaneOffset),
      m_ReflectLayers(other.m_ReflectLayers) {}

MagicMirror::~MagicMirror() = default;

// The number comes from a counter shared by the game's mirrors and keeps the names of their
// textures and cameras apart.
void MagicMirror::Awake() { id_ = ++game().Shared<MagicMirrorShared>().mirrorsMade; }

void MagicMirror::OnEnable() {
    // Looked up before joining, because ListenedRenderer hands this renderer to the scene.
    renderer_ = GetComponent<MeshRenderer>();
    RenderScene::Of(game()).Join(static_cast<RenderListener&>(*this));
}

void MagicMirror::OnDisable() {
    RenderScene::Of(game()).Leave(static_cast<RenderListener&>(*this));
    // A texture that something else has put on the renderer since is left alone.
    if (renderer_ && renderer_->reflectionTexture == m_ReflectionTexture) renderer_->reflectionTexture = nullptr;
    m_ReflectionTexture.reset();
    m_OldReflectionTextureSize = 0;
    for (auto& [viewer, reflection] : m_ReflectionCameras)
        if (reflection) game().Destroy(reflection->gameObject());
    m_ReflectionCameras.clear();
}

const MeshRenderer* MagicMirror::ListenedRenderer() const { return renderer_.get(); }

Camera& MagicMirror::CreateMirrorObjects(Camera& current) {
    const int size = std::clamp(m_TextureSize, 1, 4096);
    // A new texture is made on first use, after a disable, or when the size setting changed since
    // the last draw.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != size) {
        m_ReflectionTexture = std::make_shared<RenderTexture>(size, size, 16, "__MirrorReflection" + std::to_string(id_));
        m_ReflectionTexture->isPowerOfTwo = true;
        m_OldReflectionTextureSize = size;
        // Cameras still aiming at the old texture take the new one.
        for (auto& [viewer, reflection] : m_ReflectionCameras)
            if (reflection) reflection->targetTexture = m_ReflectionTexture;
    }
    // Pairs that lost either camera go first, so the search below can't return a reflection camera
    // that no longer exists.
    std::erase_if(m_ReflectionCameras, [](const auto& entry) { return !entry.first || !entry.second; });
    for (auto& [viewer, reflection] : m_ReflectionCameras)
        if (viewer == &current) return *reflection;
    GameObject& made = game().CreateObject("Mirror Refl Camera id" + std::to_string(id_) + " for " +
                                           current.gameObject().name);
    made.transform().SetPositionAndRotation(transform().position(), transform().rotation());
    Camera& reflection = made.AddComponent<Camera>();
    reflection.SetEnabled(false);  // drawn only from here, never as the screen's camera
    reflection.targetTexture = m_ReflectionTexture;
    m_ReflectionCameras.emplace_back(&current, &reflection);
    return reflection;
}

void MagicMirror::OnWillRenderObject(Camera& camera) {
    if (!isActiveAndEnabled() || !renderer_ || !renderer_->isActiveAndEnabled() || renderer_->material.str().empty())
        return;
    auto& shared = game().Shared<MagicMirrorShared>();
    // Drawing the reflection can bring up this or another mirror. Without this check two facing
    // mirrors would call each other without end.
    if (shared.s_InsideRendering) return;
    shared.s_InsideRendering = true;

    Camera& reflection = CreateMirrorObjects(camera);
    const Vec3 pos = transform().position();
    const Vec3 normal = transform().up().Normalized();
    RenderScene& scene = RenderScene::Of(game());
    const int oldPixelLightCount = scene.pixelLightCount;
    if (m_DisablePixelLights) scene.pixelLightCount = 0;

    reflection.backgroundColor = camera.backgroundColor;
    reflection.farClip = camera.farClip;
    reflection.nearClip = camera.nearClip;
    reflection.fieldOfView = camera.fieldOfView;
    reflection.viewportOrigin = {0, 0, 0};
    reflection.viewportSize = {1, 1, 0};

    // The reflection of the world through the mirror's plane, then the camera's view of it.
    const float d = -Dot(normal, pos) - m_ClipPlaneOffset;
    // The plane is n . x + d = 0, moved out along the normal by the offset. For a floor mirror at
    // y = 1 with an offset of 0.1, d is -1.1, and an eye at y = 3 is reflected to y = -0.8.
    const Mat4 mirror = ReflectionMatrix(normal, d);
    const Transform& eye = camera.transform();
    const Vec3 oldPosition = eye.position();
    const Vec3 newPosition = mirror.TransformPoint(oldPosition);
    // The mirror matrix acts first, so the viewer's own view is applied to a world already flipped
    // through the plane.
    const Mat4 worldToCamera = ViewMatrix(camera) * mirror;

    // Cut away what lies behind the mirror: the plane through p + n x offset, in the reflection camera's eye space.
    const Vec3 onPlane = worldToCamera.TransformPoint(pos + normal * m_ClipPlaneOffset);
    // A normal is a direction, so it takes only the rotation part of the matrix; the translation
    // would bend it.
    Vec3 planeNormal{worldToCamera.at(0, 0) * normal.x + worldToCamera.at(0, 1) * normal.y + worldToCamera.at(0, 2) * normal.z,
                     worldToCamera.at(1, 0) * normal.x + worldToCamera.at(1, 1) * normal.y + worldToCamera.at(1, 2) * normal.z,
                     worldToCamera.at(2, 0) * normal.x + worldToCamera.at(2, 1) * normal.y + worldToCamera.at(2, 2) * normal.z};
    planeNormal = planeNormal.Normalized();
    const float aspect = scene.viewAspect > 0 ? scene.viewAspect : 1;
    // The clip plane takes the place of the near plane, so what stands between the mirrored eye
    // and the mirror doesn't cover the reflection.
    const Mat4 projection = ObliqueProjection(ProjectionMatrix(camera, aspect), planeNormal, -Dot(onPlane, planeNormal));
    reflection.SetMatrices(worldToCamera, projection);
    reflection.SetClipPlane(normal, -Dot(normal, pos + normal * m_ClipPlaneOffset));

    reflection.targetTexture = m_ReflectionTexture;
    // A reflection reverses the order of each triangle's corners, so front and back faces must
    // swap for culling.
    reflection.reverseWinding = true;
    const Vec3 euler = eye.eulerAngles();
    reflection.transform().SetPositionAndRotation(newPosition, Quat::Euler(0, euler.y, euler.z));
    // Needs the matrices, clip plane, target and position set above.
    scene.RenderNow(reflection);
    reflection.transform().SetPosition(oldPosition);

    // Only the material named "mirror" is handed the texture; a renderer with another one keeps
    // what it has.
    if (renderer_->material == "mirror") renderer_->reflectionTexture = m_ReflectionTexture;
    // The light count belongs to the whole scene, so it is put back for the viewer's own draw.
    scene.pixelLightCount = oldPixelLightCount;
    shared.s_InsideRendering = false;
}

std::vector<Ref<GameObject>> MagicMirror::reflectionCameraObjects() const {
    std::vector<Ref<GameObject>> objects;
    // A lost camera gives a null entry, so the list keeps one place per stored pair.
    for (const auto& [camera, reflection] : m_ReflectionCameras)
        objects.push_back(reflection ? &reflection->gameObject() : nullptr);
    return objects;
}

// Empty before the first reflection and after the mirror is disabled.
std::string MagicMirror::reflectionTextureName() const {
    return m_ReflectionTexture ? m_ReflectionTexture->name : std::string();
}

// m_OldReflectionTextureSize can be written: a value that differs from the wanted size makes the
// next draw build a new texture.
void RegisterMagicMirror(Registry& registry) {
    registry.Class<MagicMirror>("MagicMirror")
        .Field("m_DisablePixelLights", &MagicMirror::m_DisablePixelLights)
        .Field("m_TextureSize", &MagicMirror::m_TextureSize)
        .Field("m_ClipPlaneOffset", &MagicMirror::m_ClipPlaneOffset)
        .Field("m_ReflectLayers", &MagicMirror::m_ReflectLayers)
        .ReadOnly("reflectionCameras", &MagicMirror::reflectionCameraCount)
        .ReadOnly("m_ReflectionCameras", &MagicMirror::reflectionCameraObjects)
        .ReadOnly("m_ReflectionTexture", &MagicMirror::reflectionTextureName)
        .Field("m_OldReflectionTextureSize", &MagicMirror::m_OldReflectionTextureSize);
    registry.Shared<MagicMirrorShared>("MagicMirror")
        .Field("s_InsideRendering", &MagicMirrorShared::s_InsideRendering);
}

}  // namespace ms
