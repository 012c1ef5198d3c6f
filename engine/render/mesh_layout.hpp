#pragma once
// Vertex attribute slots shared by the model buffers and the mesh shader.
// Each instance carries its world matrix (four columns) and its colour.
namespace ms {

inline constexpr int kAttribPosition = 0;
inline constexpr int kAttribNormal = 1;
inline constexpr int kAttribColor = 2;
inline constexpr int kAttribInstanceFirst = 3;  // matrix columns 3..6, colour 7
inline constexpr int kInstanceAttribCount = 5;

struct MeshInstance {
    float matrix[16];  // column-major world matrix
    float color[4];
};

}  // namespace ms
