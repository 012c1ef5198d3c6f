#pragma once
// Vertex attribute slots shared by the model buffers and the mesh shaders,
// and the layouts of both streams.
#include <cstdint>

namespace ms {

inline constexpr int kAttribPosition = 0;
inline constexpr int kAttribNormal = 1;
inline constexpr int kAttribColor = 2;
inline constexpr int kAttribInstanceFirst = 3;  // clip matrix columns 3..6, tint 7, light 8, normal matrix 9..11
inline constexpr int kInstanceAttribCount = 9;
inline constexpr int kAttribUv = 12;  // textured models only

// A model vertex on the GPU: the normal as signed 10-bit x, y, z
// (GL_INT_2_10_10_10_REV) and the colour as unsigned bytes, both normalized.
struct PackedVertex {
    float position[3];
    std::uint32_t normal;
    std::uint8_t color[4];
};

// A vertex of a textured model: the same, then u and v as normalized unsigned shorts.
struct TexturedVertex {
    PackedVertex base;
    std::uint16_t uv[2];
};

struct MeshInstance {
    float clip[16];         // column-major view-projection x world
    float tint[4];          // rgb, unused
    float light[4];         // toward the light in model space, scaled for unit normals; unused
    float normalMatrix[12]; // three columns (xyz, unused) of the world's inverse transpose
};

}  // namespace ms
