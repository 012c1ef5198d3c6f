/*
 * Builds flat-shaded meshes from simple solids, placed through a stack of nested transforms. Each
 * solid is cut into flat convex faces, and each face comes with a rough outward direction, from
 * which Polygon settles its winding, normal and picture coordinates. Shape code therefore need not
 * care about winding, only that corners go round the outline in order. Round shapes are profiles
 * spun by Lathe, except for Ring, which makes its own faces. Set the colour and push the frame
 * before adding a shape, as both are applied at once; Build comes last and empties the builder.
 */
#include "engine/render/models/mesh_builder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ms::models {

// Stores where the three axes and the origin end up, so a point is scaled first, then rotated,
// then moved.
Affine Affine::TRS(Vec3 translation, Quat rotation, Vec3 scale) {
    return {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0}, rotation * Vec3{0, 0, scale.z},
            translation};
}

// The inner transform is applied first. Its axes are directions and must not pick up this
// transform's translation; only its origin is moved as a point.
Affine Affine::operator*(const Affine& inner) const {
    return {Direction(inner.ax), Direction(inner.ay), Direction(inner.az), Point(inner.t)};
}

// The identity at the bottom means top() has a frame to read before anything is pushed.
MeshBuilder::MeshBuilder() { stack_.push_back(Affine{}); }

// The new frame is relative to the current one, so pushes nest. Callers hold the returned Scope in
// a variable for as long as parts belong to the frame.
MeshBuilder::Scope MeshBuilder::Push(Vec3 translation, Quat rotation, Vec3 scale) {
    stack_.push_back(top() * Affine::TRS(translation, rotation, scale));
    return Scope(*this);
}

// Corners must be planar, convex and in order round the outline, in either direction. The facing
// is in local space and need not be exact or of unit length, since only the sign of its dot
// product with the normal counts.
void MeshBuilder::Polygon(std::span<const Vec3> corners, Vec3 facing) {
    // Placed corners, without repeats (a cone's tip collapses a side to a triangle).
    Vec3 placed[64];
    int n = 0;
    for (const Vec3& c : corners) {
        // Corners beyond the array are ignored. Lathe allows at most 62 sides, so its caps fit.
        if (n == 64) break;
        Vec3 p = top().Point(c);
        // Compares squared lengths, so corners closer than 1e-6 after placement count as one.
        if (n > 0 && (p - placed[n - 1]).SqrLength() < 1e-12f) continue;
        placed[n++] = p;
    }
    while (n > 1 && (placed[n - 1] - placed[0]).SqrLength() < 1e-12f) --n;
    // A face collapsed to a line or a point adds nothing.
    if (n < 3) return;

    // Newell's normal is robust for any planar polygon, whatever its winding.
    Vec3 normal;
    // The sum's length is twice the face's area, and its direction sees the corners as
    // counter-clockwise.
    for (int i = 0; i < n; ++i) {
        const Vec3& a = placed[i];
        const Vec3& b = placed[(i + 1) % n];
        normal += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    // Slivers of almost no area have no reliable direction, and normalising would divide by nearly
    // zero.
    if (normal.SqrLength() < 1e-14f) return;
    normal = normal.Normalized();

    // A placed direction keeps its side of a placed plane, so the sign test
    // holds under any invertible transform.
    bool flip = Dot(normal, top().Direction(facing)) < 0;
    // Order and normal are turned together, so the corners stay counter-clockwise seen from
    // outside, even under a mirroring transform.
    if (flip) {
        std::reverse(placed, placed + n);
        normal = -normal;
    }
    // The picture spans the face: across along the level direction of the face
    // (x for a level face), down along the face's own up.
    const Vec3 across = std::fabs(normal.y) > 0.9f ? Vec3::Right() : Cross(normal, Vec3::Up()).Normalized();
    const Vec3 up = Cross(across, normal);
    // The ranges start inside out, so the first corner sets both ends.
    float u0 = std::numeric_limits<float>::max(), u1 = -u0, v0 = u0, v1 = -u0;
    for (int i = 0; i < n; ++i) {
        const float u = Dot(placed[i], across), v = Dot(placed[i], up);
        u0 = std::min(u0, u);
        u1 = std::max(u1, u);
        v0 = std::min(v0, v);
        v1 = std::max(v1, v);
    }
    // The lower limit keeps the divisions below from dividing by zero.
    const float uSpan = std::max(u1 - u0, 1e-6f), vSpan = std::max(v1 - v0, 1e-6f);
    // Read before the corners are added. Faces never share vertices, as each needs its own normal
    // and picture coordinates; v runs from 0 at the top edge to 1 at the bottom.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < n; ++i)
        vertices_.push_back({placed[i], normal, color_, (Dot(placed[i], across) - u0) / uSpan,
                             (v1 - Dot(placed[i], up)) / vSpan});
    // A fan from the first corner, which is right only for convex outlines. Four corners give (0,
    // 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + static_cast<std::uint32_t>(i));
        indices_.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
}

// The mean of the points lies inside a convex solid, so the line from it to a face's centre points
// outwards. A dented shape could break this. There must be at least one point, as the sum is
// divided by their number.
void MeshBuilder::ConvexSolid(std::span<const Vec3> points, std::span<const std::array<int, 4>> faces) {
    Vec3 inside;
    for (const Vec3& p : points) inside += p;
    inside = inside / static_cast<float>(points.size());
    for (const auto& f : faces) {
        Vec3 corners[4];
        int n = 0;
        Vec3 centroid;
        for (int i : f) {
            // A negative index ends the list early, which is how a triangle is written in a row of
            // four.
            if (i < 0) break;
            corners[n++] = points[static_cast<std::size_t>(i)];
            centroid += points[static_cast<std::size_t>(i)];
        }
        Polygon(std::span<const Vec3>(corners, static_cast<std::size_t>(n)), centroid / static_cast<float>(n) - inside);
    }
}

// The corner number is three bits: 1 for the +x side, 2 for +y, 4 for +z. Each face fixes one bit
// and changes one other at a time, so its outline does not cross itself: 0, 2, 6, 4 is the -x
// side.
void MeshBuilder::Hexahedron(const std::array<Vec3, 8>& corners) {
    static constexpr std::array<int, 4> kFaces[] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                                    {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    ConvexSolid(corners, kFaces);
}

void MeshBuilder::Box(Vec3 center, Vec3 size, Quat rotation) {
    Vec3 h = size * 0.5f;
    std::array<Vec3, 8> p;
    // Corner 5, for example, has bits 1 and 4 set and lands at +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        p[i] = center + rotation * Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    Hexahedron(p);
}

// Stands on baseCenter, unlike Box, which is centred. Only the top edge is shifted by topOffsetZ:
// a top 0.5 deep with an offset of -0.1 spans z -0.35 to 0.15.
void MeshBuilder::Taper(Vec3 baseCenter, Vec3 bottomSize, float topX, float topZ, float topOffsetZ) {
    std::array<Vec3, 8> p;
    for (int i = 0; i < 8; ++i) {
        bool up = (i & 2) != 0;
        float hx = (up ? topX : bottomSize.x) * 0.5f;
        float hz = (up ? topZ : bottomSize.z) * 0.5f;
        p[i] = baseCenter + Vec3{(i & 1) ? hx : -hx, up ? bottomSize.y : 0.0f,
                                 ((i & 4) ? hz : -hz) + (up ? topOffsetZ : 0.0f)};
    }
    Hexahedron(p);
}

// Full height at the -z end, sloping down to the bottom edge at +z. Callers turn it by 180 degrees
// to reverse the slope.
void MeshBuilder::Wedge(Vec3 center, Vec3 size, Quat rotation) {
    Vec3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return center + rotation * Vec3{x * h.x, y * h.y, z * h.z}; };
    const Vec3 p[] = {at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1), at(-1, 1, -1), at(1, 1, -1)};
    static constexpr std::array<int, 4> kFaces[] = {
        {0, 1, 2, 3}, {0, 1, 5, 4}, {3, 2, 5, 4}, {0, 3, 4, -1}, {1, 2, 5, -1}};
    ConvexSolid(p, kFaces);
}

void MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel, Quat rotation) {
    // Just under half the smallest side, so the flat faces keep some area and do not turn inside
    // out. A bevel of 0.1 on a side of 0.12 becomes 0.0588.
    float b = std::clamp(bevel, 0.0f, 0.49f * std::min({size.x, size.y, size.z}));
    // Without a real bevel the strips and corners would collapse, so a plain box does: 12
    // triangles instead of 44.
    if (b <= 1e-4f) return Box(center, size, rotation);
    const float h[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    // h is the distance to the outer faces, a the distance at which the bevel starts. Each corner
    // below uses h on one axis and a on the other two, so faces, strips and triangles meet at the
    // same points.
    const float a[3] = {h[0] - b, h[1] - b, h[2] - b};
    auto at = [&](const float (&c)[3]) { return center + rotation * Vec3{c[0], c[1], c[2]}; };
    Vec3 inside = center;

    // Finds the outward direction from the box's centre, so the callers below only have to list
    // corners in outline order.
    auto face = [&](std::initializer_list<Vec3> pts) {
        Vec3 centroid;
        for (const Vec3& q : pts) centroid += q;
        centroid = centroid / static_cast<float>(pts.size());
        Polygon(std::span<const Vec3>(pts.begin(), pts.size()), centroid - inside);
    };
    // The six faces, inset by the bevel.
    for (int i = 0; i < 3; ++i) {
        // i is the axis the face looks along; j and k are the other two, taken in turn.
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            float c[4][3];
            const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int v = 0; v < 4; ++v) {
                c[v][i] = s * h[i];
                c[v][j] = signs[v][0] * a[j];
                c[v][k] = signs[v][1] * a[k];
            }
            face({at(c[0]), at(c[1]), at(c[2]), at(c[3])});
        }
    }
    // The twelve edge strips.
    for (int i = 0; i < 3; ++i) {
        // Here i and j pick the edge by their signs, and the strip runs along k.
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (float si : {-1.0f, 1.0f})
            for (float sj : {-1.0f, 1.0f}) {
                float c[4][3];
                const float ends[4] = {-1, 1, 1, -1};
                for (int v = 0; v < 4; ++v) {
                    // The first two corners lie on the face of axis i, the last two on that of
                    // axis j. The ends go -1, 1, 1, -1 so that the outline goes round instead of
                    // crossing.
                    bool onI = v < 2;
                    c[v][i] = si * (onI ? h[i] : a[i]);
                    c[v][j] = sj * (onI ? a[j] : h[j]);
                    c[v][k] = ends[v] * a[k];
                }
                face({at(c[0]), at(c[1]), at(c[2]), at(c[3])});
            }
    }
    // The eight corner triangles.
    for (int m = 0; m < 8; ++m) {
        // The bits of m give the corner's signs. Each of the triangle's three points then reaches
        // the outer face on one axis.
        float s[3] = {(m & 1) ? 1.0f : -1.0f, (m & 2) ? 1.0f : -1.0f, (m & 4) ? 1.0f : -1.0f};
        float c[3][3];
        for (int v = 0; v < 3; ++v)
            for (int d = 0; d < 3; ++d) c[v][d] = s[d] * (d == v ? h[d] : a[d]);
        face({at(c[0]), at(c[1]), at(c[2])});
    }
}

// Spins a profile round the line between the two points. A profile point's along is a fraction of
// that line, while its radius is a length.
void MeshBuilder::Lathe(Vec3 from, Vec3 to, std::span<const ProfilePoint> profile, int sides, float phase) {
    // Too few points or sides make no solid, and more than 62 sides would overrun the cap's array,
    // so nothing is added.
    if (profile.size() < 2 || sides < 3 || sides > 62) return;
    Vec3 axis = to - from;
    float length = axis.Length();
    if (length < 1e-6f) return;
    Vec3 dir = axis / length;
    // The helper axis must not be close to the line's own direction, or the cross product would
    // vanish.
    Vec3 u = std::fabs(dir.y) < 0.9f ? Cross(dir, Vec3::Up()) : Cross(dir, Vec3::Right());
    u = u.Normalized();
    Vec3 v = Cross(dir, u);
    auto radial = [&](int i) {
        float ang = phase + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        return u * std::cos(ang) + v * std::sin(ang);
    };
    auto at = [&](const ProfilePoint& p, int i) { return from + axis * p.along + radial(i) * p.radius; };

    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const ProfilePoint& p0 = profile[k];
        const ProfilePoint& p1 = profile[k + 1];
        // Outward in the (radius, along) plane: the profile segment turned clockwise.
        float dr = p1.radius - p0.radius;
        // Scaled to a length to match dr. For a radius falling from 1 to 0.85 over a height of
        // 0.5, dr is -0.15 and da 0.5, so the face looks outwards and a little towards the far
        // end.
        float da = (p1.along - p0.along) * length;
        for (int i = 0; i < sides; ++i) {
            Vec3 mid = (radial(i) + radial(i + 1)).Normalized();
            Vec3 facing = mid * da - dir * dr;
            Quad(at(p0, i), at(p0, i + 1), at(p1, i + 1), at(p1, i), facing);
        }
    }
    auto cap = [&](const ProfilePoint& p, Vec3 facing) {
        // A closed tip needs no cap. The tolerance matters because the sine of pi is not exactly
        // zero in floats.
        if (p.radius <= 1e-5f) return;
        Vec3 ring[62];
        for (int i = 0; i < sides; ++i) ring[i] = at(p, i);
        Polygon(std::span<const Vec3>(ring, static_cast<std::size_t>(sides)), facing);
    };
    // A profile listed backwards along the line has its first point at the far end, so the caps
    // swap directions.
    cap(profile.front(), profile.front().along <= profile.back().along ? -dir : dir);
    cap(profile.back(), profile.front().along <= profile.back().along ? dir : -dir);
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    Lathe(from, to, {{radius, 0}, {radius, 1}}, sides);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float radiusFrom, float radiusTo, int sides) {
    Lathe(from, to, {{radiusFrom, 0}, {radiusTo, 1}}, sides);
}

// Spins a unit half circle and lets the pushed scale stretch it to the radii. Polygon takes
// normals from the placed corners, so they are right for uneven radii too.
void MeshBuilder::Sphere(Vec3 center, Vec3 radii, int segments, int rings) {
    // Keeps rings + 1 points within the array of 31.
    rings = std::clamp(rings, 2, 30);
    ProfilePoint profile[31];
    for (int k = 0; k <= rings; ++k) {
        float theta = kPi * static_cast<float>(k) / static_cast<float>(rings);
        // The height fraction runs over a line from -1 to 1. With four rings, the second point has
        // radius 0.707 and fraction 0.146, which is height -0.707.
        profile[k] = {std::sin(theta), (1.0f - std::cos(theta)) * 0.5f};
    }
    auto scope = Push(center, {}, radii);
    Lathe({0, -1, 0}, {0, 1, 0}, std::span<const ProfilePoint>(profile, static_cast<std::size_t>(rings + 1)),
          segments);
}

// The end points are the centres of the round caps, so the solid is longer than their distance by
// two radii: 1.5 apart with radius 0.6 gives 2.7.
void MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides, int capRings) {
    Vec3 axis = to - from;
    float length = axis.Length();
    // With both ends in one place there is no direction to follow. Two caps of capRings make the
    // sphere's rings.
    if (length < 1e-6f) return Sphere(from, {radius, radius, radius}, sides, capRings * 2);
    Vec3 dir = axis / length;
    Vec3 start = from - dir * radius;
    float total = length + 2 * radius;
    // Two caps of up to 15 points each need 30 of the 32 places.
    capRings = std::clamp(capRings, 1, 14);
    ProfilePoint profile[32];
    int n = 0;
    for (int k = 0; k <= capRings; ++k) {
        float theta = 0.5f * kPi * static_cast<float>(k) / static_cast<float>(capRings);
        profile[n++] = {radius * std::sin(theta), radius * (1.0f - std::cos(theta)) / total};
    }
    // The far cap begins at full radius, where the near one stopped, and the step between those
    // two points is the straight side.
    for (int k = 0; k <= capRings; ++k) {
        float theta = 0.5f * kPi * static_cast<float>(k) / static_cast<float>(capRings);
        profile[n++] = {radius * std::cos(theta), (radius + length + radius * std::sin(theta)) / total};
    }
    Lathe(start, start + dir * total, std::span<const ProfilePoint>(profile, static_cast<std::size_t>(n)), sides);
}

// radius reaches to the middle of the tube, so with 0.9 and 0.06 the ring spans 0.84 to 0.96.
void MeshBuilder::Ring(Vec3 center, Vec3 axis, float radius, float tube, int segments, int sides) {
    Vec3 dir = axis.Normalized();
    // A usable axis has squared length 1 by now; a shorter one, or fewer than three steps either
    // way, adds nothing.
    if (dir.SqrLength() < 0.5f || segments < 3 || sides < 3) return;
    Vec3 u = std::fabs(dir.y) < 0.9f ? Cross(dir, Vec3::Up()).Normalized() : Cross(dir, Vec3::Right()).Normalized();
    Vec3 v = Cross(dir, u);
    auto around = [&](int i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return u * std::cos(a) + v * std::sin(a);
    };
    auto at = [&](int i, int j) {
        float b = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(sides);
        Vec3 out = around(i);
        return center + out * (radius + tube * std::cos(b)) + dir * (tube * std::sin(b));
    };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            // Outwards is measured from the middle of the tube, not of the ring, as the faces on
            // the inner side look towards the ring's centre.
            Vec3 tubeCenter = center + (around(i) + around(i + 1)).Normalized() * radius;
            Quad(a, b, c, d, (a + b + c + d) * 0.25f - tubeCenter);
        }
}

// Callable only on a builder being given up, hence std::move(b).Build(), because the vertex and
// index lists are moved out, not copied.
MeshData MeshBuilder::Build() && {
    MeshData mesh;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Inside-out bounds, so the first vertex replaces them all.
    mesh.boundsMin = {kInf, kInf, kInf};
    mesh.boundsMax = {-kInf, -kInf, -kInf};
    for (const MeshVertex& v : vertices_) {
        mesh.boundsMin = {std::min(mesh.boundsMin.x, v.position.x), std::min(mesh.boundsMin.y, v.position.y),
                          std::min(mesh.boundsMin.z, v.position.z)};
        mesh.boundsMax = {std::max(mesh.boundsMax.x, v.position.x), std::max(mesh.boundsMax.y, v.position.y),
                          std::max(mesh.boundsMax.z, v.position.z)};
    }
    // Without vertices the bounds would stay infinite, so they become zero.
    if (vertices_.empty()) mesh.boundsMin = mesh.boundsMax = {};
    // Must come after the bounds loop, which still reads the vertices.
    mesh.vertices = std::move(vertices_);
    mesh.indices = std::move(indices_);
    return mesh;
}

}  // namespace ms::models
