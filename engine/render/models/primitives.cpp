// The unit primitives, sized like the usual engine primitives: centred on the
// origin, one metre across (cylinder and capsule two metres tall), the ground
// plane ten metres square at y = 0 facing up, the quad facing -Z.
#include "engine/render/models/catalog.hpp"
#include "engine/render/models/mesh_builder.hpp"

namespace ms::models {

void AddPrimitiveModels(ModelTable& table) {
    const Vec3 white{1, 1, 1};
    auto add = [&](const char* name, auto&& build) {
        MeshBuilder b;
        b.SetColor(white);
        build(b);
        table.emplace_back(name, std::move(b).Build());
    };
    add("cube", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 1, 1}); });
    add("sphere", [](MeshBuilder& b) { b.Sphere({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 16, 10); });
    add("cylinder", [](MeshBuilder& b) { b.Cylinder({0, -1, 0}, {0, 1, 0}, 0.5f, 16); });
    add("capsule", [](MeshBuilder& b) { b.Capsule({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, 16, 4); });
    add("plane", [](MeshBuilder& b) { b.Quad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0}); });
    add("quad", [](MeshBuilder& b) {
        b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    });
}

}  // namespace ms::models
