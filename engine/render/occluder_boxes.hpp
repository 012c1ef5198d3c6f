#pragma once
// The solid blocks inside a model that may hide other models: closed,
// axis-aligned boxes of the mesh (a building's body, say). The model library
// emits a box as twelve triangles in a row; a run of twelve is taken for one
// when its corners are those of their bounding box and its faces cover each
// side of it exactly.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/model_library.hpp"

namespace ms {

struct SolidBox {
    Vec3 min, max;  // model space
};

// At most `limit` boxes, the largest first, each at least `minShare` of the
// model's bounding volume.
std::vector<SolidBox> FindSolidBoxes(const MeshData& mesh, int limit = 4, float minShare = 0.02f);

}  // namespace ms
