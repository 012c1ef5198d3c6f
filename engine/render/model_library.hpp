#pragma once
// The procedural models, built from primitives at start-up and named in the
// content (MeshRenderer.model). Vertices carry their own colour so one model
// can have several parts; MeshRenderer.color tints the whole model. Each face
// also maps the whole of a texture (MeshRenderer.texture) across itself: u runs
// left to right and v top to bottom as the face is seen from outside, upright.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace ms {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
    float u = 0, v = 0;  // texture coordinates, (0, 0) the picture's top left
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
    Vec3 boundsMin, boundsMax;
};

// The model with this name, or null.
const MeshData* FindModel(std::string_view name);
std::vector<std::string> ModelNames();

}  // namespace ms
