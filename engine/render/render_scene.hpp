#pragma once
// The drawn parts of one run. Every MeshRenderer, Camera, Light, SkySettings
// and ParticleSystem that is enabled on an active object joins here in its
// OnEnable and leaves in its OnDisable (or when it is deleted), so the renderer
// and the camera look-ups visit only those, never the whole scene. It lives in
// the run's shared state:
//
//   for (RenderScene::Model& m : RenderScene::Of(game).models()) ...
#include <cstdint>
#include <functional>
#include <vector>

namespace ms {

class Camera;
class DynamicMesh;
class Game;
class Light;
class MeshRenderer;
class ParticleSystem;
class RenderListener;
class SkySettings;
struct GpuMesh;
enum class Material;

class RenderScene {
public:
    static RenderScene& Of(Game& game);

    RenderScene() = default;
    ~RenderScene();
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    // A drawn model with what the mesh pass worked out from its names, redone
    // when either name's version moves or another mesh pass draws it.
    struct Model {
        MeshRenderer* renderer = nullptr;
        const void* resolvedBy = nullptr;
        const GpuMesh* mesh = nullptr;
        Material material{};
        const GpuMesh* texturedMesh = nullptr;  // with texture coordinates, once drawn textured
        unsigned sprite = 0;  // the texture's picture, 0 for none
        std::uint32_t modelVersion = 0, materialVersion = 0, textureVersion = 0;
    };

    void Join(MeshRenderer& renderer);
    void Leave(MeshRenderer& renderer);
    void Join(Camera& camera);
    void Leave(Camera& camera);
    void Join(Light& light);
    void Leave(Light& light);
    void Join(SkySettings& sky);
    void Leave(SkySettings& sky);
    void Join(ParticleSystem& system);
    void Leave(ParticleSystem& system);
    void Join(DynamicMesh& mesh);
    void Leave(DynamicMesh& mesh);
    const std::vector<DynamicMesh*>& dynamicMeshes() const { return dynamicMeshes_; }
    void Join(RenderListener& listener);
    void Leave(RenderListener& listener);
    const std::vector<RenderListener*>& listeners() const { return listeners_; }
    // Directional lights light the scene (the first one); spotlights add to it.
    const std::vector<Light*>& spotlights() const { return spots_; }

    // Draws `camera` into its target texture now; only while the renderer is
    // drawing a frame (from OnWillRenderObject), else false.
    bool RenderNow(Camera& camera) { return renderNow_ && renderNow_(camera); }
    void SetRenderNow(std::function<bool(Camera&)> draw) { renderNow_ = std::move(draw); }
    // Spotlights drawn per pixel, at most; a mirror sets 0 while it draws its reflection.
    int pixelLightCount = 4;
    // Width over height of the view being drawn, for the listeners that make views of their own.
    float viewAspect = 1;

    // In no particular order.
    std::vector<Model>& models() { return models_; }
    // The drawn model of a renderer taking part, or null.
    const Model* ModelOf(const MeshRenderer& renderer) const;
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // The camera with the highest depth; of equal ones, the one created first.
    Camera* ActiveCamera(const Game& game);
    // The first of each created, or null.
    const Light* FirstLight(const Game& game);
    const SkySettings* FirstSky(const Game& game);

private:
    // Creation ranks of a list's members, worked out again after it changes.
    struct Ranks {
        std::vector<std::uint64_t> ofMember;
        bool stale = true;
    };
    template <class T>
    static const T* FirstCreated(const Game& game, const std::vector<T*>& list, Ranks& ranks, float onlyDepth);

    std::vector<Model> models_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<SkySettings*> skies_;
    std::vector<ParticleSystem*> particles_;
    std::vector<RenderListener*> listeners_;
    std::vector<DynamicMesh*> dynamicMeshes_;
    std::vector<Light*> spots_;
    std::function<bool(Camera&)> renderNow_;
    Ranks cameraRanks_, lightRanks_, skyRanks_;
};

}  // namespace ms
