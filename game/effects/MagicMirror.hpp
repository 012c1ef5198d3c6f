#pragma once
// A flat mirror: the object's up axis is its normal. Each time a camera is
// about to draw the mirror's renderer, a hidden reflection camera kept for that
// camera draws the mirrored scene into the mirror's texture (m_TextureSize
// square), cut at the mirror's plane (moved out by m_ClipPlaneOffset) so
// nothing behind the mirror shows; the renderer's "mirror" material shows the
// texture. A mirror seen inside another mirror's reflection is not drawn again
// during that reflection.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_listener.hpp"
#include "engine/render/render_texture.hpp"

namespace ms {

struct MagicMirrorShared {
    bool s_InsideRendering = false;
    int mirrorsMade = 0;  // numbers the mirrors of a run for their cameras' and textures' names
};

class MagicMirror : public Behaviour, public RenderListener {
public:
    MagicMirror() = default;
    MagicMirror(const MagicMirror& other);
    ~MagicMirror() override;

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    int m_ReflectLayers = -1;  // all layers
    // One reflection camera per camera that looks at the mirror.
    std::vector<std::pair<Ref<Camera>, Ref<Camera>>> m_ReflectionCameras;
    std::shared_ptr<RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const MeshRenderer* ListenedRenderer() const override;
    void OnWillRenderObject(Camera& camera) override;

    int reflectionCameraCount() const { return static_cast<int>(m_ReflectionCameras.size()); }
    // The reflection cameras' objects, in the order their cameras first looked.
    std::vector<Ref<GameObject>> reflectionCameraObjects() const;
    // The reflection texture's name, empty while there is none.
    std::string reflectionTextureName() const;
    int mirrorId() const { return id_; }

private:
    Camera& CreateMirrorObjects(Camera& current);
    Ref<MeshRenderer> renderer_;
    int id_ = 0;
};

}  // namespace ms
