/*
 * Builds a light cone's mesh by casting one ray per rim point and shortening the points whose rays
 * are stopped, and keeps a spotlight matched to it. Update compares the present cast inputs with
 * those stored by the last build and casts again only on a difference; otherwise it refreshes just
 * the mesh's colour and fade. Vertex 0 is the tip and the rim follows from 1, an order the
 * triangles rely on. The triangles depend on the wedge count alone.
 */
#include "game/effects/LightCone.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"

namespace ms {

namespace {
// Rays that meet a collider not in collidesWith go on past it, a few times at most.
constexpr int kMaxPassThroughs = 4;
// Starts the next ray just beyond the surface that was passed, so it doesn't meet the same spot
// again.
constexpr float kStepPast = 1e-3f;
}  // namespace

void LightCone::Start() {
    mat = GetComponent<DynamicMesh>();
    if (!mat) mat = &gameObject().AddComponent<DynamicMesh>();
    mat->Clear();
    // The vertices reach the mesh before the triangles that index them.
    BuildVertices();
    BuildTriangles();
    ApplyLightSettings();
}

void LightCone::Update() {
    if (!mat) return;
    // The mesh still showing these vertices (nothing wrote either since) is part of the answer.
    const CastInputs in = Inputs();
    if (in != cast_ || collidesWith != castTags_ || mat->vertices() != verts)
        BuildVertices(in);
    else
        ApplyMeshLook();
    // Each wedge takes three indices, so 36 wedges need 108; another size means the count changed.
    // A negative count is treated as 0.
    if (tris.size() != static_cast<std::size_t>(std::max(wedges, 0)) * 3) BuildTriangles();
    // Cheap when nothing changed: the spot's angle and range are worked out only when the cone's shape moved.
    ApplyLightSettings();
}

void LightCone::BuildTriangles() {
    tris.clear();
    const auto n = static_cast<std::uint32_t>(std::max(wedges, 0));
    // A fan round the tip, whose last wedge closes back to rim vertex 1. Four wedges give (0, 2,
    // 1), (0, 3, 2), (0, 4, 3) and (0, 1, 4).
    for (std::uint32_t i = 1; i <= n; ++i) {
        tris.push_back(0);
        tris.push_back(i == n ? 1 : i + 1);
        tris.push_back(i);
    }
    if (mat) mat->SetTriangles(tris);
}

float LightCone::Cast(Vec3 origin, Vec3 direction, float length) const {
    PhysicsWorld& physics = game().physics();
    float travelled = 0;
    // At most five rays are cast: the first and four more past colliders that don't count. After
    // passing one at 5 on a length of 20, the next ray starts at 5.001 with 14.999 left, and a hit
    // 3 further on is returned as 8.001 from the origin.
    for (int pass = 0; pass <= kMaxPassThroughs && travelled < length; ++pass) {
        auto hit = physics.Raycast(origin + direction * travelled, direction, length - travelled);
        if (!hit) return -1;
        const float at = travelled + hit->distance;
        if (collidesWith.empty() ||
            std::find(collidesWith.begin(), collidesWith.end(), hit->gameObject->tag) != collidesWith.end())
            return at;
        travelled = at + kStepPast;
    }
    return -1;
}

LightCone::CastInputs LightCone::Inputs() const {
    CastInputs in;
    const Transform& self = transform();
    in.origin = self.position();
    in.rotation = self.rotation();
    in.wedges = wedges;
    in.dist = dist;
    in.width = width;
    in.height = height;
    // Every ray lies in the cone's box, which is turned with it.
    const Vec3 half{std::fabs(width), std::fabs(height), std::fabs(dist) * 0.5f};
    // The box is centred halfway along the cone, with width, height and half of dist as its
    // half-sizes.
    const Vec3 centre = in.origin + in.rotation * Vec3{0, 0, dist * 0.5f};
    const Vec3 x = in.rotation * Vec3{half.x, 0, 0};
    const Vec3 y = in.rotation * Vec3{0, half.y, 0};
    const Vec3 z = in.rotation * Vec3{0, 0, half.z};
    // Widens the bounds a little, so rounding can't leave a ray's end outside them.
    const float margin = 0.01f + 1e-3f * (half.x + half.y + half.z);
    // Summing the absolute parts of the three turned half-axes gives the world-aligned box round
    // the turned one. Half-sizes (2, 2, 10) turned 90 degrees about y reach (10, 2, 2) plus the
    // margin.
    const Vec3 reach{std::fabs(x.x) + std::fabs(y.x) + std::fabs(z.x) + margin,
                     std::fabs(x.y) + std::fabs(y.y) + std::fabs(z.y) + margin,
                     std::fabs(x.z) + std::fabs(y.z) + std::fabs(z.z) + margin};
    in.world = game().physics().RayFingerprint(centre - reach, centre + reach);
    // Tags matter only when a list filters by them. The constant 0 keeps tag changes from causing
    // new casts when every collider counts.
    in.tagChanges = collidesWith.empty() ? 0 : game().tagChanges();
    return in;
}

void LightCone::BuildVertices() { BuildVertices(Inputs()); }

void LightCone::BuildVertices(const CastInputs& in) {
    // Remembered for the comparison in Update, so the next frame without a change casts nothing.
    cast_ = in;
    castTags_ = collidesWith;
    const int n = std::max(wedges, 0);
    verts.assign(static_cast<std::size_t>(n) + 1, Vec3::Zero());
    hits.assign(static_cast<std::size_t>(n), -1);
    const Vec3 origin = in.origin;
    const Quat rotation = in.rotation;
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const Vec3 rim{std::cos(angle) * width, std::sin(angle) * height, dist};
        const float length = rim.Length();
        Vec3 vertex = rim;
        // With dist, width and height all 0 there is no direction to cast in, and the point stays
        // at the tip.
        if (length > 0) {
            // The rim point is local but the ray must be in world space, so it is turned and
            // brought to unit length. The hit distance then scales the local point: a hit at 5 on
            // a length of 20 keeps a quarter of it.
            const float hit = Cast(origin, (rotation * rim) / length, length);
            if (hit >= 0) {
                hits[static_cast<std::size_t>(i)] = hit;
                vertex = rim * (hit / length);
            }
        }
        verts[static_cast<std::size_t>(i) + 1] = vertex;
    }
    // Without a mesh the vertices and hits are still filled in for readers of those fields.
    if (!mat) return;
    mat->SetVertices(verts);
    ApplyMeshLook();
}

void LightCone::ApplyMeshLook() {
    if (mat->color != Vec3{_color.r, _color.g, _color.b} || mat->alpha != _color.a) {
        mat->color = {_color.r, _color.g, _color.b};
        mat->alpha = _color.a;
    }
    // The fade runs 5% past the cone's length: a dist of 20 gives 21, a negative one 0.
    mat->fadeLength = std::max(dist, 0.0f) * 1.05f;
}

// The light takes the colour at once, the mesh at the next Update.
void LightCone::SetColor(const Rgba& value) {
    _color = value;
    ApplyLightSettings();
}

void LightCone::ApplyLightSettings() {
    if (!lt) lt = GetComponent<Light>();
    if (!lt) lt = &gameObject().AddComponent<Light>();
    lt->SetType(Light::Type::Spot);
    if (dist != dist0 || width != width0 || spotAnglePercent != sAP0 || rangePercent != rP0) {
        // The angle is the full opening in degrees: atan2 gives half of it in radians, and 360 /
        // pi doubles and converts. A width of 2 at a dist of 20 gives about 11.4 degrees at 100
        // percent.
        lt->spotAngle = std::atan2(width, dist) * 360 / kPi * spotAnglePercent / 100;
        lt->range = dist * rangePercent / 100;
        dist0 = dist;
        width0 = width;
        sAP0 = spotAnglePercent;
        rP0 = rangePercent;
    }
    lt->color = {_color.r, _color.g, _color.b};
    if (lt->enabled() != spotlightEnabled) lt->SetEnabled(spotlightEnabled);
}

// All four numbers are required, alpha included, and a failed read leaves the colour unchanged.
template <>
struct FieldCodec<Rgba> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "colour"; }
    static Value Get(const Rgba& c) { return Value(Value::List{c.r, c.g, c.b, c.a}); }
    static bool Set(Rgba& m, const Value& v, RefResolver& r, std::string& err) {
        if (!v.IsList() || v.AsList().size() != 4) return detail::WrongType(err, "four numbers [r, g, b, a]", v);
        float parts[4];
        for (int i = 0; i < 4; ++i)
            if (!FieldCodec<float>::Set(parts[i], v.AsList()[i], r, err)) return false;
        m = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
};

// The property "color" takes all four parts, while the operation "SetColor" takes three and keeps
// the present alpha.
void RegisterLightCone(Registry& registry) {
    registry.Class<LightCone>("LightCone")
        .Field("wedges", &LightCone::wedges)
        .Field("dist", &LightCone::dist)
        .Field("width", &LightCone::width)
        .Field("height", &LightCone::height)
        .Field("_color", &LightCone::_color)
        .Field("collidesWith", &LightCone::collidesWith)
        .Field("gizmoWedges", &LightCone::gizmoWedges)
        .Field("spotlightEnabled", &LightCone::spotlightEnabled)
        .Field("spotAnglePercent", &LightCone::spotAnglePercent)
        .Field("rangePercent", &LightCone::rangePercent)
        .ReadOnly("hits", &LightCone::hitsRead)
        .Property("color", &LightCone::color, &LightCone::SetColor)
        .Field("verts", &LightCone::verts)
        .Field("tris", &LightCone::tris)
        .Field("mat", &LightCone::mat)
        .Field("lt", &LightCone::lt)
        .Field("dist0", &LightCone::dist0)
        .Field("width0", &LightCone::width0)
        .Field("sAP0", &LightCone::sAP0)
        .Field("rP0", &LightCone::rP0)
        .Op("SetColor", &LightCone::SetColorVector);
}

}  // namespace ms
