// The procedural model library: every mesh is well formed, the catalogue the
// content names is complete, sizes follow the conventions, budgets hold.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/model_library.hpp"
#include "engine/render/models/mesh_builder.hpp"

namespace ms {
namespace {

// Spelled out by hand and not taken from ModelNames, so a model that drops out of the library is
// noticed. Add a name here when content starts to depend on it.
std::vector<std::string> CatalogueNames() {
    std::vector<std::string> names = {"cube", "sphere", "cylinder", "plane", "capsule", "quad",
                                      "soldier", "enemy_robot", "helicopter", "enemy_tank", "turret",
                                      "road", "tree", "lamp_post", "barrier", "crate", "fuel_barrel",
                                      "ambulance", "police_car", "bus",
                                      "coin", "health_pickup", "power_pickup", "key", "portal", "cage",
                                      "hostage", "missile", "bullet", "bomb", "flag", "waypoint_marker"};
    for (int r = 0; r < 4; ++r) {
        std::string n = std::to_string(r);
        names.push_back("robot_" + n);
        for (const char* form : {"car_", "tank_", "bike_", "ufo_", "drone_", "beast_"}) names.push_back(form + n);
        // The beast form has no transform_ model, so this list is one shorter than the one above.
        for (const char* form : {"car_", "tank_", "bike_", "ufo_", "drone_"})
            names.push_back(std::string("transform_") + form + n);
    }
    for (int i = 0; i < 6; ++i) names.push_back("building_" + std::to_string(i));
    for (int i = 0; i < 3; ++i) names.push_back("traffic_car_" + std::to_string(i));
    return names;
}

TEST(ModelLibrary, CatalogueIsCompleteAndUnknownNamesGiveNull) {
    auto names = ModelNames();
    std::set<std::string> listed(names.begin(), names.end());
    // The set drops repeats, so the sizes differ as soon as one name occurs twice.
    EXPECT_EQ(listed.size(), names.size()) << "a name is listed twice";
    // Checks one way only: the library may list more models than the catalogue does.
    for (const auto& n : CatalogueNames()) EXPECT_TRUE(listed.count(n)) << n;
    // One past the last robot, the empty name and a wrong capital each give null, so lookup is
    // exact and sensitive to case.
    EXPECT_EQ(FindModel("robot_4"), nullptr);
    EXPECT_EQ(FindModel(""), nullptr);
    EXPECT_EQ(FindModel("Cube"), nullptr);
    EXPECT_EQ(FindModel("cube"), FindModel("cube"));  // one shared, built-once mesh
}

// The order of the checks matters. The index count and range are asserted first, because the loops
// below read three indices at a time and use them to reach vertices.
TEST(ModelLibrary, EveryMeshIsWellFormed) {
    for (const auto& name : ModelNames()) {
        SCOPED_TRACE(name);
        const MeshData* m = FindModel(name);
        ASSERT_NE(m, nullptr);
        ASSERT_FALSE(m->indices.empty());
        ASSERT_EQ(m->indices.size() % 3, 0u);
        for (auto i : m->indices) ASSERT_LT(i, m->vertices.size());
        for (const auto& v : m->vertices) {
            ASSERT_NEAR(v.normal.Length(), 1.0f, 1e-4f);
            for (float c : {v.color.x, v.color.y, v.color.z}) ASSERT_TRUE(c >= 0 && c <= 1) << c;
            // Shows that the bounds contain each vertex, but not that they fit tightly.
            for (auto [p, lo, hi] : {std::tuple{v.position.x, m->boundsMin.x, m->boundsMax.x},
                                     std::tuple{v.position.y, m->boundsMin.y, m->boundsMax.y},
                                     std::tuple{v.position.z, m->boundsMin.z, m->boundsMax.z}}) {
                ASSERT_GE(p, lo);
                ASSERT_LE(p, hi);
            }
        }
        // Counter-clockwise seen from the front, so back-face culling keeps the visible side.
        for (std::size_t t = 0; t < m->indices.size(); t += 3) {
            const MeshVertex& a = m->vertices[m->indices[t]];
            Vec3 wound = Cross(m->vertices[m->indices[t + 1]].position - a.position,
                               m->vertices[m->indices[t + 2]].position - a.position);
            // For corners (0,0,0), (1,0,0) and (0,1,0) the cross product is (0,0,1), which agrees
            // with a normal along +Z. Swapping the last two corners makes it negative. A triangle
            // with no area gives 0 and fails as well.
            ASSERT_GT(Dot(wound, a.normal), 0.0f) << "triangle " << t / 3;
        }
    }
}

// Each budget covers all models whose name starts with its prefix, so a new variant is held to it
// without a change here.
TEST(ModelLibrary, TriangleBudgetsHold) {
    struct Budget {
        std::string prefix;
        std::size_t maxTriangles;
    };
    const Budget budgets[] = {{"robot_", 1500}, {"building_", 600}, {"coin", 150}, {"transform_", 2000},
                              {"beast_", 1500}, {"car_", 1000}, {"traffic_car_", 1000}, {"soldier", 800},
                              {"hostage", 800}, {"bullet", 100}, {"road", 200}};
    for (const auto& b : budgets) {
        int matched = 0;
        for (const auto& name : ModelNames()) {
            // True unless the prefix stands at the very start. "car_" takes in car_0 but not
            // traffic_car_0 or transform_car_0, which have limits of their own.
            if (name.rfind(b.prefix, 0) != 0) continue;
            ++matched;
            // Three indices make a triangle. The limit itself is already too many: a robot may
            // have 1499 triangles, not 1500.
            EXPECT_LT(FindModel(name)->indices.size() / 3, b.maxTriangles) << name;
        }
        // Without this, a renamed family would match nothing and its budget would pass unchecked.
        EXPECT_GT(matched, 0) << b.prefix;
    }
}

TEST(ModelLibrary, SizesFollowTheConventions) {
    // Height (y extent), length along +Z, and where the ground contact is.
    struct Size {
        const char* name;
        float minHeight, maxHeight, minLength, maxLength;
        // When false, the ground check is skipped; it does not demand that the model float.
        bool onGround;
    };
    const Size sizes[] = {
        {"robot_0", 2.0f, 2.4f, 0.4f, 1.4f, true},  {"robot_1", 2.0f, 2.4f, 0.4f, 1.4f, true},
        {"robot_2", 2.0f, 2.4f, 0.4f, 1.4f, true},  {"robot_3", 2.0f, 2.4f, 0.4f, 1.4f, true},
        {"car_0", 1.0f, 2.0f, 3.8f, 4.6f, true},     {"traffic_car_0", 1.0f, 2.0f, 3.8f, 4.8f, true},
        {"bus", 2.6f, 3.8f, 9.0f, 13.0f, true},      {"building_0", 8.0f, 30.5f, 5.0f, 30.0f, true},
        {"building_5", 8.0f, 30.5f, 5.0f, 30.0f, true}, {"soldier", 1.6f, 2.0f, 0.2f, 1.5f, true},
        {"road", 0.0f, 0.3f, 9.99f, 10.01f, true},   {"cube", 1.0f, 1.0f, 1.0f, 1.0f, false},
        {"plane", 0.0f, 0.0f, 10.0f, 10.0f, true},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.name);
        const MeshData* m = FindModel(s.name);
        ASSERT_NE(m, nullptr);
        float height = m->boundsMax.y - m->boundsMin.y;
        float length = m->boundsMax.z - m->boundsMin.z;
        // The small slack lets models with an exact size, such as the cube with 1 as both limits,
        // pass despite float rounding.
        EXPECT_GE(height, s.minHeight - 1e-4f);
        EXPECT_LE(height, s.maxHeight + 1e-4f);
        EXPECT_GE(length, s.minLength - 1e-4f);
        EXPECT_LE(length, s.maxLength + 1e-4f);
        if (s.onGround) EXPECT_NEAR(m->boundsMin.y, 0.0f, 0.02f);
    }
    // The table above measures only the first and last building, so this covers the height of all
    // six. It takes the top above y 0, not the extent from the lowest point.
    for (int i = 0; i < 6; ++i) {
        const MeshData* m = FindModel("building_" + std::to_string(i));
        ASSERT_NE(m, nullptr);
        EXPECT_GE(m->boundsMax.y, 8.0f) << i;
        EXPECT_LE(m->boundsMax.y, 30.5f) << i;
    }
}

// Two robots must differ in both palette and size, so recolouring a copy or only resizing it is
// not enough.
TEST(ModelLibrary, TheFourRobotsLookDistinct) {
    // Reduces a mesh to the set of colours it uses, whatever their order or number. Channels are
    // cut to steps of 1/50, so 0.50 and 0.51 both become 25 while 0.53 becomes 26.
    auto colours = [](const MeshData& m) {
        std::set<std::tuple<int, int, int>> set;
        for (const auto& v : m.vertices)
            set.insert({static_cast<int>(v.color.x * 50), static_cast<int>(v.color.y * 50), static_cast<int>(v.color.z * 50)});
        return set;
    };
    // Starting b after a visits each of the six pairs once and never compares a robot with itself.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const MeshData& ma = *FindModel("robot_" + std::to_string(a));
            const MeshData& mb = *FindModel("robot_" + std::to_string(b));
            EXPECT_NE(colours(ma), colours(mb)) << a << " vs " << b;
            Vec3 ea = ma.boundsMax - ma.boundsMin, eb = mb.boundsMax - mb.boundsMin;
            // Measures the difference over all three axes together, so being 0.06 taller is enough
            // by itself.
            EXPECT_GT((ea - eb).Length(), 0.05f) << "same silhouette box: " << a << " vs " << b;
        }
}

// Normals of placed primitives point away from the primitive's inside, even
// when the placement mirrors and stretches them.
TEST(MeshBuilder, PlacedPrimitivesFaceOutward) {
    using models::MeshBuilder;
    // Each entry must add a single convex solid, because the check below relies on the mean of the
    // corners lying inside. std::function gives the differently typed lambdas one type to share.
    const std::pair<const char*, std::function<void(MeshBuilder&)>> cases[] = {
        {"box", [](MeshBuilder& b) { b.Box({}, {1, 2, 3}); }},
        {"bevel box", [](MeshBuilder& b) { b.BevelBox({}, {1, 2, 3}, 0.2f); }},
        {"wedge", [](MeshBuilder& b) { b.Wedge({}, {1, 1, 1}); }},
        {"taper", [](MeshBuilder& b) { b.Taper({0, -0.5f, 0}, {2, 1, 2}, 1, 1, 0.2f); }},
        {"sphere", [](MeshBuilder& b) { b.Sphere({}, {1, 1, 1}, 7, 5); }},
        {"cone", [](MeshBuilder& b) { b.Cone({0, -1, 0}, {0, 1, 0}, 1, 0, 6); }},
        {"capsule", [](MeshBuilder& b) { b.Capsule({0, 0, -1}, {0, 0, 1}, 0.5f, 6, 2); }},
    };
    for (const auto& [label, add] : cases) {
        // Tries no change, a mirror in x, and a mirror in y with uneven stretching. A mirror
        // reverses the winding, and an uneven scale turns normals differently from positions, so
        // each can break what the plain case gets right.
        for (Vec3 scale : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}, Vec3{2, -0.5f, 1}}) {
            SCOPED_TRACE(std::string(label) + " scaled " + std::to_string(scale.x) + "," + std::to_string(scale.y));
            MeshBuilder b;
            {
                // Held in a block of its own, so it is destroyed before Build consumes the
                // builder.
                auto placed = b.Push({3, 4, 5}, Quat::Euler(20, 30, 40), scale);
                add(b);
            }
            MeshData m = std::move(b).Build();
            ASSERT_FALSE(m.indices.empty());
            Vec3 centre;  // the mean of the corners lies inside a convex solid
            for (const auto& v : m.vertices) centre += v.position;
            centre = centre / static_cast<float>(m.vertices.size());
            for (std::size_t t = 0; t < m.indices.size(); t += 3) {
                Vec3 mid = (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                            m.vertices[m.indices[t + 2]].position) / 3.0f;
                // An outward normal points the same way as the line from the centre to the
                // triangle. On the unscaled box a face across the length of 3 lies 1.5 from the
                // centre, so the product is about 1.5, and a flipped normal would give -1.5.
                ASSERT_GT(Dot(m.vertices[m.indices[t]].normal, mid - centre), 0.0f) << "triangle " << t / 3;
            }
        }
    }
}

}  // namespace
}  // namespace ms
