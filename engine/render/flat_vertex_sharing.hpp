#pragma once
// Lets the faces of a flat-shaded mesh share corner vertices. The mesh shader
// takes a face's normal and colour from the last vertex of each triangle (the
// provoking vertex of OpenGL ES), so a corner can serve every face that meets
// there as long as each triangle ends on a vertex carrying its own face's
// normal and colour. The picture is unchanged; software rendering shades far
// fewer vertices.
#include "engine/render/model_library.hpp"

namespace ms {

// The same triangles, each ending on a vertex with its own normal and colour
// (taken from the triangle's last vertex in `flat`), wound as before.
MeshData ShareFlatVertices(const MeshData& flat);

}  // namespace ms
