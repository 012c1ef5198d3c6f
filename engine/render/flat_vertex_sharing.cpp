/*
 * Shrinks a flat-shaded mesh by letting triangles share vertices. Only the last corner of an
 * output triangle has to carry the face's normal and colour, so the result must be drawn with flat
 * shading that reads the last vertex, as OpenGL does by default. Triangles are handled once, in
 * order: each picks the corner to put last, then takes whatever vertex already stands at the other
 * two positions. byVertex_ finds a vertex by position, normal and colour, byPosition_ by position
 * alone.
 */
#include "engine/render/flat_vertex_sharing.hpp"

#include <array>
#include <cstring>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ms {

namespace {

// Exact bit patterns: corners the model library places once are welded, nothing else.
struct Key {
    // Position, normal and colour, three words each. Position keys leave the last six at zero and
    // are kept in a map of their own.
    std::array<std::uint32_t, 9> bits{};
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t b : k.bits) h = (h ^ b) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};

// (std::bit_cast is missing from the web build's libc++.)
std::uint32_t Bits(float f) {
    f += 0.0f;  // folds -0 into 0
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

Key PositionKey(Vec3 p) {
    Key k;
    k.bits[0] = Bits(p.x);
    k.bits[1] = Bits(p.y);
    k.bits[2] = Bits(p.z);
    return k;
}

Key VertexKey(Vec3 p, const MeshVertex& face) {
    Key k = PositionKey(p);
    const float rest[6] = {face.normal.x, face.normal.y, face.normal.z, face.color.x, face.color.y, face.color.z};
    for (int i = 0; i < 6; ++i) k.bits[3 + i] = Bits(rest[i]);
    return k;
}

class Sharer {
public:
    explicit Sharer(const MeshData& in) : in_(in) {}

    MeshData Run() {
        out_.boundsMin = in_.boundsMin;
        out_.boundsMax = in_.boundsMax;
        out_.vertices.reserve(in_.vertices.size());
        out_.indices.reserve(in_.indices.size());
        for (std::size_t t = 0; t + 2 < in_.indices.size(); t += 3) {
            const std::array<std::uint32_t, 3> corner{in_.indices[t], in_.indices[t + 1], in_.indices[t + 2]};
            // A triangle with an index outside the vertex list is dropped whole, and the loop
            // condition drops an incomplete one at the end.
            if (corner[0] >= in_.vertices.size() || corner[1] >= in_.vertices.size() ||
                corner[2] >= in_.vertices.size())
                continue;
            Triangle(corner, in_.vertices[corner[2]]);
        }
        // Moves the result out, so a Sharer is good for one Run.
        return std::move(out_);
    }

private:
    void Triangle(const std::array<std::uint32_t, 3>& corner, const MeshVertex& face) {
        std::array<Vec3, 3> p;
        for (int i = 0; i < 3; ++i) p[i] = in_.vertices[corner[i]].position;
        // The corner that ends the triangle: one that already carries this face,
        // else one with no vertex yet (it needs one anyway), else the last.
        int provoking = -1;
        std::uint32_t provokingIndex = 0;
        // Trying corner 2 first leaves the triangle unturned where possible.
        for (int i : {2, 0, 1}) {
            auto found = byVertex_.find(VertexKey(p[i], face));
            if (found != byVertex_.end()) {
                provoking = i;
                provokingIndex = found->second;
                break;
            }
        }
        if (provoking < 0) {
            provoking = 2;
            for (int i : {2, 0, 1})
                if (!byPosition_.contains(PositionKey(p[i]))) {
                    provoking = i;
                    break;
                }
            provokingIndex = Add(p[provoking], face);
        }
        std::array<std::uint32_t, 3> index{};
        for (int i = 0; i < 3; ++i) {
            if (i == provoking) {
                index[i] = provokingIndex;
                continue;
            }
            auto found = byPosition_.find(PositionKey(p[i]));
            // The vertex found may carry another face's normal and colour, which is harmless for a
            // corner that does not come last.
            index[i] = found != byPosition_.end() ? found->second : Add(p[i], face);
        }
        // Rotating the corners keeps the winding.
        const int first = (provoking + 1) % 3;
        // With provoking = 0 the corners go out as 1, 2, 0.
        for (int i = 0; i < 3; ++i) out_.indices.push_back(index[(first + i) % 3]);
    }

    // Even a corner that does not come last is stored with this face, so a later triangle of the
    // same face can end on it. A flat quad, p0 p1 p2 and p0 p2 p3, therefore needs four vertices
    // instead of six: the second triangle ends on the p0 added by the first and adds only p3.
    std::uint32_t Add(Vec3 position, const MeshVertex& face) {
        const auto index = static_cast<std::uint32_t>(out_.vertices.size());
        out_.vertices.push_back({position, face.normal, face.color});
        byVertex_.emplace(VertexKey(position, face), index);
        // The first vertex placed at a position stays the one handed out for it.
        byPosition_.try_emplace(PositionKey(position), index);
        return index;
    }

    const MeshData& in_;
    MeshData out_;
    std::unordered_map<Key, std::uint32_t, KeyHash> byVertex_, byPosition_;
};

}  // namespace

MeshData ShareFlatVertices(const MeshData& flat) { return Sharer(flat).Run(); }

}  // namespace ms
