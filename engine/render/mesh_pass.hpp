#pragma once
// Draws every enabled MeshRenderer on an active object: instances are grouped
// by model and material and each group is one instanced draw. Objects whose
// bounds lie outside the view are skipped, and so are back faces (the model
// library winds every triangle counter-clockwise seen from outside). Near
// models go first, so software rendering can skip the pixels they hide.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/gl_resources.hpp"
#include "engine/render/mesh_cache.hpp"
#include "engine/render/mesh_layout.hpp"

namespace ms {

class Game;
class Log;
class Transform;
struct Mat4;
struct SceneLighting;
struct ViewState;

enum class Material { Lit = 0, Unlit = 1, Glow = 2, Blink = 3 };

class MeshPass {
public:
    // Compiles its shader; check ok() (the error is logged by the renderer).
    explicit MeshPass(std::string& error);
    ~MeshPass();
    bool ok() const { return static_cast<bool>(program_); }

    void Draw(const Game& game, const ViewState& view, const SceneLighting& lighting, float seconds, Log& log);
    // Instances drawn by the last Draw, and the instanced draw calls it took.
    int lastInstances() const { return lastInstances_; }
    int lastDraws() const { return lastDraws_; }

private:
    struct Group {
        const GpuMesh* mesh = nullptr;
        Material material = Material::Lit;
        bool mirrored = false;  // negative scale: the triangles' winding is reversed on screen
        std::vector<MeshInstance> items;
        std::vector<std::pair<float, std::uint32_t>> byDepth;  // view depth, index into items
    };
    struct WorldCache;

    Material MaterialNamed(const std::string& name, Log& log);
    Group& GroupFor(const GpuMesh& mesh, Material material, bool mirrored);

    gl::Handle program_, instanceBuffer_;
    int uViewProjection_ = -1, uEye_ = -1, uMaterial_ = -1, uTowardLight_ = -1, uLightColor_ = -1,
        uAmbient_ = -1, uFog_ = -1, uFogColor_ = -1, uSeconds_ = -1, uForward_ = -1;
    MeshCache meshes_;
    std::vector<Group> groups_;
    std::unordered_map<std::uintptr_t, std::size_t> groupIndex_;  // by mesh address, material and mirroring
    std::vector<MeshInstance> upload_;
    std::vector<std::pair<float, std::size_t>> groupOrder_;  // nearest depth, group index
    std::unordered_set<std::string> unknownMaterials_;
    std::unique_ptr<WorldCache> worlds_;
    int lastInstances_ = 0, lastDraws_ = 0;
};

}  // namespace ms
