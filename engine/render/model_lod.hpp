#pragma once
// Coarser versions of a model for drawing it far away, derived from the model
// library's mesh at load time by vertex clustering: corners are snapped to a
// grid of `cellSize` metres (each cell's corners meet at their average),
// triangles that collapse or turn over are dropped, and of coincident ones
// the largest keeps its colour. Parts smaller than a cell vanish; nothing
// moves by more than about a cell. The result is flat shaded, like its source.
#include "engine/render/model_library.hpp"

namespace ms {

MeshData SimplifyMesh(const MeshData& mesh, float cellSize);

}  // namespace ms
