#pragma once
// The models on the GPU, uploaded the first time a name is drawn, each with
// coarser versions for drawing it far away (see model_lod.hpp). A name the
// model library does not know is drawn as a unit cube and logged once. A
// textured model is uploaded apart, with texture coordinates and no coarser
// versions, so the untextured ones keep their smaller vertices.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gl_resources.hpp"
#include "engine/render/occluder_boxes.hpp"

namespace ms {

class Log;
struct MeshData;

struct GpuMeshLevel {
    gl::Handle vertexArray, vertices, indices;
    int indexCount = 0;
    float cellSize = 0;  // the grid it was simplified on, in model units; 0 for the full model
};

struct GpuMesh {
    std::vector<GpuMeshLevel> levels;  // the full model first, then coarser and coarser
    Vec3 boundsCentre;                 // a sphere around the model, for culling
    Vec3 boundsMin, boundsMax;         // the box around it, in model space
    float boundsRadius = 1;
    std::vector<SolidBox> blockers;  // solid parts that hide what lies behind them

    // The coarsest level whose simplification error stays within `maxError`
    // model units.
    const GpuMeshLevel& LevelFor(float maxError) const;
};

class MeshCache {
public:
    const GpuMesh& Get(std::string_view model, Log& log);
    // The model with texture coordinates.
    const GpuMesh& GetTextured(std::string_view model, Log& log);

private:
    static std::unique_ptr<GpuMesh> Upload(const MeshData& data, bool textured);

    std::unordered_map<std::string, std::unique_ptr<GpuMesh>> byName_, texturedByName_;
    std::unique_ptr<GpuMesh> fallback_, texturedFallback_;
};

}  // namespace ms
