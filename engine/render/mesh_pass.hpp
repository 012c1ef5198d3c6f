#pragma once
// Draws every enabled MeshRenderer on an active object: instances are grouped
// by model, level of detail and material, and each group is one instanced
// draw. Objects whose bounds lie outside the view are skipped, and so are back
// faces (the model library winds every triangle counter-clockwise seen from
// outside), and models wholly behind the solid blocks of big ones nearer by
// (see occlusion_grid.hpp). A model far enough away that a coarser version of it differs by
// less than about a pixel is drawn with that version. Near models go first, so
// software rendering can skip the pixels they hide; big floors under the eye
// (the ground, roads) go after everything that stands on them, the highest
// first, so only the floor pixels left showing are shaded.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/mesh_cache.hpp"
#include "engine/render/mesh_layout.hpp"
#include "engine/render/mesh_program.hpp"
#include "engine/render/mirror_program.hpp"
#include "engine/render/occlusion_grid.hpp"

namespace ms {

class Log;
class RenderScene;
class SpriteCache;
struct SceneLighting;
struct ViewState;

class MeshPass {
public:
    // Compiles its shaders; check ok() (the error is logged by the renderer).
    // Textures named by the models come from `sprites`.
    MeshPass(SpriteCache& sprites, std::string& error);
    ~MeshPass();
    bool ok() const {
        return std::all_of(programs_.begin(), programs_.end(), [](const MeshProgram& p) { return p.ok(); });
    }

    // Draws the models of the scene, looking up the names of those new to this pass or renamed.
    void Draw(RenderScene& scene, const ViewState& view, const SceneLighting& lighting, float seconds, Log& log);
    // Makes the next Draw look every name up again (another pass may have drawn the scene).
    static void ForgetResolved(RenderScene& scene);
    // Instances drawn by the last Draw, the instanced draw calls it took and their triangles.
    int lastInstances() const { return lastInstances_; }
    int lastDraws() const { return lastDraws_; }
    int lastTriangles() const { return lastTriangles_; }
    int lastHidden() const { return lastHidden_; }  // in view but behind solid blocks

private:
    struct DrawState {
        const GpuMeshLevel* mesh = nullptr;
        Material material = Material::Lit;
        bool mirrored = false;  // negative scale: the triangles' winding is reversed on screen
        bool general = false;   // needs the general program
        bool fogged = false;    // reaches into the fog
        bool spots = false;     // within a spotlight's reach
        unsigned texture = 0;   // a mirror's reflection, or the picture of a textured model
        bool textured = false;
        bool upsideDown = false;  // the picture is a render texture
        bool operator==(const DrawState&) const = default;
    };
    struct Group {
        DrawState state;
        std::vector<MeshInstance> items;
        std::vector<std::pair<float, std::uint32_t>> byDepth;  // view depth, index into items
    };
    // A model big on screen, placed on its own in the front-to-back order.
    struct Single {
        DrawState state;
        MeshInstance instance;
    };
    // A model in the view volume, before the hidden ones are known.
    struct Candidate {
        const GpuMesh* mesh = nullptr;
        Material material = Material::Lit;
        bool mirrored = false, general = false, fogged = false, spots = false;
        unsigned texture = 0;
        bool textured = false, upsideDown = false;
        Vec3 centre;
        float radius = 0, depth = 0, scale = 1;
        // A floor: flat, level and below the eye, like the ground and the roads on it.
        bool floor = false;
        float top = 0;  // of its world bounds
        Mat4 clip;
        MeshInstance instance;
    };
    struct Run {
        DrawState state;
        std::size_t first = 0, count = 0;  // instances in upload_
    };

    Material MaterialNamed(const std::string& name, Log& log);
    Group& GroupFor(const DrawState& state);
    void Order();

    const MeshProgram& ProgramFor(const DrawState& state) const {
        const std::size_t index = (state.general ? 2 : 0) + (state.fogged ? 1 : 0);
        return state.textured ? texturedPrograms_[index] : state.spots ? spotPrograms_[index] : programs_[index];
    }
    // The spotlight and mirror programs are built the first time a frame needs them.
    bool ReadySpotPrograms(Log& log);
    bool ReadyMirrorProgram(Log& log);
    bool ReadyTexturedPrograms(Log& log);

    std::array<MeshProgram, 4> programs_;  // even, even fogged, general, general fogged
    std::vector<MeshProgram> spotPrograms_;  // the same four, with spotlights
    std::vector<MeshProgram> texturedPrograms_;  // the same four, textured
    std::unique_ptr<MirrorProgram> mirror_;
    bool extraProgramsFailed_ = false, texturedProgramsFailed_ = false;
    SpriteCache& sprites_;
    gl::Handle instanceBuffer_;
    MeshCache meshes_;
    std::vector<Group> groups_;
    std::unordered_map<std::uintptr_t, std::size_t> groupIndex_;  // by mesh address, material and program
    std::vector<Candidate> candidates_;
    OcclusionGrid blocks_;
    std::vector<Single> singles_;
    // Front to back: models by their nearest depth, then floors by their height, highest first.
    struct Place {
        bool floor = false;
        float key = 0;           // nearest view depth, or minus the floor's top
        std::ptrdiff_t index = 0;  // a group's index, or -1 - a single's
        bool operator<(const Place& o) const {
            return floor != o.floor ? o.floor : key != o.key ? key < o.key : index < o.index;
        }
    };
    std::vector<Place> order_;
    std::vector<MeshInstance> upload_;
    std::vector<Run> runs_;
    std::unordered_set<std::string> unknownMaterials_;
    int lastInstances_ = 0, lastDraws_ = 0, lastTriangles_ = 0, lastHidden_ = 0;
};

}  // namespace ms
