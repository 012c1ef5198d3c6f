// What the renderer derives from the model library's meshes at load time:
// shared corners for flat shading, coarser levels of detail, solid blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/flat_vertex_sharing.hpp"
#include "engine/render/model_library.hpp"
#include "engine/render/model_lod.hpp"
#include "engine/render/models/mesh_builder.hpp"
#include "engine/render/occluder_boxes.hpp"

namespace ms {
namespace {

using Corner = std::tuple<float, float, float>;
// A triangle as its corners in winding order, starting from the smallest, with its face's normal and colour.
using Face = std::tuple<Corner, Corner, Corner, Corner, Corner>;

Corner Key(Vec3 v) { return {v.x, v.y, v.z}; }

// Faces as the flat shader sees them: the colour and normal of each triangle's last vertex.
std::multiset<Face> Faces(const MeshData& mesh) {
    std::multiset<Face> faces;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::array<Corner, 3> c;
        for (int i = 0; i < 3; ++i) c[i] = Key(mesh.vertices[mesh.indices[t + i]].position);
        while (c[0] > c[1] || c[0] > c[2]) c = {c[1], c[2], c[0]};
        const MeshVertex& last = mesh.vertices[mesh.indices[t + 2]];
        faces.insert({c[0], c[1], c[2], Key(last.normal), Key(last.color)});
    }
    return faces;
}

MeshData TwoBoxes() {
    models::MeshBuilder b;
    b.SetColor({1, 0, 0});
    b.Box({0, 1, 0}, {2, 2, 2});
    b.SetColor({0, 0, 1});
    b.Box({0.2f, 2.4f, 0.2f}, {0.05f, 0.05f, 0.05f});  // a beacon above, within one 0.4 m cell of the grid below
    return std::move(b).Build();
}

TEST(ModelDetail, SharedCornersKeepEveryFaceAndItsLook) {
    for (const std::string& name : {"robot_0", "car_0", "building_0", "cube"}) {
        SCOPED_TRACE(name);
        const MeshData& flat = *FindModel(name);
        const MeshData shared = ShareFlatVertices(flat);
        EXPECT_EQ(Faces(shared), Faces(flat));
        EXPECT_LT(shared.vertices.size() * 4, flat.vertices.size() * 3);
    }
}

TEST(ModelDetail, CoarserLevelsDropWhatIsSmallerThanACellAndStayInPlace) {
    const MeshData mesh = TwoBoxes();
    // A cell far smaller than any part changes nothing but the welding.
    EXPECT_EQ(SimplifyMesh(mesh, 0.01f).indices.size(), mesh.indices.size());
    const MeshData coarse = SimplifyMesh(mesh, 0.4f);
    ASSERT_FALSE(coarse.indices.empty());
    EXPECT_LT(coarse.indices.size(), mesh.indices.size());
    for (const MeshVertex& v : coarse.vertices) {
        EXPECT_EQ(v.color, Vec3(1, 0, 0));  // the beacon is gone, the block stays
        EXPECT_NEAR(v.normal.Length(), 1, 1e-4);
        for (float c : {v.position.x, v.position.z}) EXPECT_LE(std::fabs(c), 1 + 0.4f);
        EXPECT_LE(v.position.y, 2 + 0.4f);
    }
    // Every simplified triangle still faces the way its source did: no folds.
    for (std::size_t t = 0; t < coarse.indices.size(); t += 3) {
        const Vec3 a = coarse.vertices[coarse.indices[t]].position, b = coarse.vertices[coarse.indices[t + 1]].position,
                   c = coarse.vertices[coarse.indices[t + 2]].position;
        EXPECT_GT(Dot(Cross(b - a, c - a), coarse.vertices[coarse.indices[t]].normal), 0);
    }
}

TEST(ModelDetail, SolidBlocksAreTheClosedAxisAlignedBoxes) {
    const std::vector<SolidBox> found = FindSolidBoxes(TwoBoxes(), 4, 0.0f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].min, Vec3(-1, 0, -1));
    EXPECT_EQ(found[0].max, Vec3(1, 2, 1));

    // With one side left open, a box hides nothing.
    MeshData open = TwoBoxes();
    open.indices.erase(open.indices.begin(), open.indices.begin() + 6);
    const std::vector<SolidBox> rest = FindSolidBoxes(open, 4, 0.0f);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_FLOAT_EQ(rest[0].max.x, 0.225f);

    EXPECT_FALSE(FindSolidBoxes(*FindModel("building_0")).empty());
    EXPECT_TRUE(FindSolidBoxes(*FindModel("sphere")).empty());
}

}  // namespace
}  // namespace ms
