#pragma once
// The models on the GPU, uploaded the first time a name is drawn. A name the
// model library does not know is drawn as a unit cube and logged once.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/math.hpp"
#include "engine/render/gl_resources.hpp"

namespace ms {

class Log;
struct MeshData;

struct GpuMesh {
    gl::Handle vertexArray, vertices, indices;
    int indexCount = 0;
    Vec3 boundsCentre;  // a sphere around the model, for culling
    float boundsRadius = 1;
};

class MeshCache {
public:
    const GpuMesh& Get(std::string_view model, Log& log);

private:
    static std::unique_ptr<GpuMesh> Upload(const MeshData& data);

    std::unordered_map<std::string, std::unique_ptr<GpuMesh>> byName_;
    std::unique_ptr<GpuMesh> fallback_;
};

}  // namespace ms
