#include "engine/render/mesh_pass.hpp"
#include "engine/render/motion_pose.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/view_state.hpp"

namespace ms {

namespace {

// A big model whose world box is at most this high for its width is a floor.
constexpr float kFloorFlatness = 0.05f;

// A model whose bounds span more than this share of the view's height is
// ordered on its own: big models hide the most, so they go strictly front to
// back, by their centres (a ground plane around the eye goes after what stands on it).
constexpr float kBigOnScreen = 0.3f;
// Models at least this many pixels across lend their solid blocks to hide others.
constexpr float kBlockerPixels = 24;

struct Plane {
    Vec3 n;
    float d;
};

// The six planes of the view volume, normals pointing inward.
std::array<Plane, 6> FrustumPlanes(const Mat4& m) {
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        int row = i / 2;
        float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        Plane& p = planes[i];
        p.n = {m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1), m.at(3, 2) + sign * m.at(row, 2)};
        p.d = m.at(3, 3) + sign * m.at(row, 3);
        float length = p.n.Length();
        if (length > 0) {
            p.n = p.n / length;
            p.d /= length;
        }
    }
    return planes;
}

// The world box of a model box under a world matrix: its lowest and highest
// heights, and its widest horizontal extent.
struct WorldExtent {
    float bottom, top, width;
};

WorldExtent ExtentOf(const Mat4& world, Vec3 low, Vec3 high) {
    const Vec3 centre = world.TransformPoint((low + high) * 0.5f);
    const Vec3 half = (high - low) * 0.5f;
    auto reach = [&](int row) {
        return std::fabs(world.at(row, 0)) * half.x + std::fabs(world.at(row, 1)) * half.y +
               std::fabs(world.at(row, 2)) * half.z;
    };
    const float x = reach(0), y = reach(1), z = reach(2);
    return {centre.y - y, centre.y + y, 2 * std::max(x, z)};
}

bool SphereVisible(const std::array<Plane, 6>& planes, Vec3 centre, float radius) {
    for (const Plane& p : planes)
        if (Dot(p.n, centre) + p.d < -radius) return false;
    return true;
}

// How an instance's world matrix turns normals, and how it is drawn.
struct Shading {
    bool even = true;     // rotation, mirror and one scale for all axes
    bool mirrored = false;
    float scale = 1;      // the longest axis
    Vec3 light;           // even: toward the light in model space, for unit model normals
    Vec3 normalColumns[3]; // general: the inverse transpose of the world's 3x3
};

Shading ShadingOf(const Mat4& world, Vec3 towardLight) {
    Shading s;
    const Vec3 a{world.at(0, 0), world.at(1, 0), world.at(2, 0)};
    const Vec3 b{world.at(0, 1), world.at(1, 1), world.at(2, 1)};
    const Vec3 c{world.at(0, 2), world.at(1, 2), world.at(2, 2)};
    const float aa = a.SqrLength(), bb = b.SqrLength(), cc = c.SqrLength();
    const float longest = std::max({aa, bb, cc});
    s.scale = std::sqrt(longest);
    const float det = Dot(a, Cross(b, c));
    s.mirrored = det < 0;
    const float tolerance = 1e-4f * longest;
    s.even = longest > 0 && std::fabs(aa - bb) <= tolerance && std::fabs(aa - cc) <= tolerance &&
             std::fabs(Dot(a, b)) <= tolerance && std::fabs(Dot(a, c)) <= tolerance &&
             std::fabs(Dot(b, c)) <= tolerance;
    if (s.even) {
        // World normal = columns x model normal / scale, so its dot with the light is this one's with the model normal.
        s.light = Vec3{Dot(a, towardLight), Dot(b, towardLight), Dot(c, towardLight)} / s.scale;
    } else if (std::fabs(det) > 1e-12f) {
        s.normalColumns[0] = Cross(b, c) / det;
        s.normalColumns[1] = Cross(c, a) / det;
        s.normalColumns[2] = Cross(a, b) / det;
    } else {
        s.normalColumns[0] = Vec3::Right();
        s.normalColumns[1] = Vec3::Up();
        s.normalColumns[2] = Vec3::Forward();
    }
    return s;
}

void PutVec4(float* out, Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    out[3] = 0;
}

// Whether a sphere meets a spotlight's cone within its range.
bool InSpot(const SceneLighting::Spot& spot, Vec3 centre, float radius) {
    const Vec3 v = centre - spot.position;
    if (v.SqrLength() > (spot.range + radius) * (spot.range + radius)) return false;
    const float along = Dot(v, spot.direction);
    if (along < -radius) return false;
    const float across = (v - spot.direction * along).Length();
    const float cosine = std::clamp(spot.cosHalfAngle, 0.0f, 1.0f), sine = std::sqrt(1 - cosine * cosine);
    // The distance from the centre to the cone's surface, outward positive.
    return across * cosine - along * sine <= radius;
}

// The pixels (x, y, width, height, OpenGL's way up) that the spotlights' cones
// can reach, within the view; false when that is none.
bool SpotBox(const ViewState& view, const SceneLighting& lighting, int out[4]) {
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;  // in normalised device coordinates
    bool whole = false;
    for (int i = 0; i < lighting.spotCount && !whole; ++i) {
        const SceneLighting::Spot& spot = lighting.spots[i];
        // The apex and the square around the cone's end: the cone lies within them.
        const float cosine = std::clamp(spot.cosHalfAngle, 0.01f, 1.0f);
        const float spread = spot.range * std::sqrt(1 - cosine * cosine) / cosine;
        Vec3 side = Cross(spot.direction, std::fabs(spot.direction.y) < 0.9f ? Vec3::Up() : Vec3::Right()).Normalized();
        Vec3 lift = Cross(side, spot.direction);
        const Vec3 end = spot.position + spot.direction * spot.range;
        const Vec3 corners[5] = {spot.position, end + (side + lift) * spread, end + (side - lift) * spread,
                                 end - (side + lift) * spread, end - (side - lift) * spread};
        for (const Vec3& p : corners) {
            const Mat4& m = view.viewProjection;
            const float w = m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
            if (w <= 1e-3f) {
                whole = true;  // reaches behind the eye
                break;
            }
            const float x = (m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3)) / w;
            const float y = (m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3)) / w;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (whole) {
        x0 = y0 = -1;
        x1 = y1 = 1;
    }
    x0 = std::max(x0, -1.0f);
    y0 = std::max(y0, -1.0f);
    x1 = std::min(x1, 1.0f);
    y1 = std::min(y1, 1.0f);
    if (x0 >= x1 || y0 >= y1) return false;
    const float w = static_cast<float>(view.width), h = static_cast<float>(view.height);
    const int left = view.x + static_cast<int>(std::floor((x0 + 1) * 0.5f * w));
    const int bottom = view.y + static_cast<int>(std::floor((y0 + 1) * 0.5f * h));
    const int right = view.x + static_cast<int>(std::ceil((x1 + 1) * 0.5f * w));
    const int top = view.y + static_cast<int>(std::ceil((y1 + 1) * 0.5f * h));
    out[0] = left;
    out[1] = bottom;
    out[2] = std::max(right - left, 0);
    out[3] = std::max(top - bottom, 0);
    return out[2] > 0 && out[3] > 0;
}

// The world matrix of a transform, composed from the root down.
Mat4 WorldOf(const Transform& t) {
    const Mat4 local = Mat4::TRS(t.localPosition, t.localRotation.Normalized(), t.localScale);
    return t.parent() ? WorldOf(*t.parent()) * local : local;
}

}  // namespace

MeshPass::MeshPass(SpriteCache& sprites, std::string& error)
    : programs_{MeshProgram(MeshProgram::Kind::Even, false, error), MeshProgram(MeshProgram::Kind::Even, true, error),
                MeshProgram(MeshProgram::Kind::General, false, error),
                MeshProgram(MeshProgram::Kind::General, true, error)},
      sprites_(sprites) {
    if (ok()) instanceBuffer_ = gl::MakeBuffer();
}

MeshPass::~MeshPass() = default;

Material MeshPass::MaterialNamed(const std::string& name, Log& log) {
    if (name == "default" || name.empty()) return Material::Lit;
    if (name == "unlit") return Material::Unlit;
    if (name == "glow") return Material::Glow;
    if (name == "blink") return Material::Blink;
    if (name == "black") return Material::Black;
    if (name == "mirror") return Material::Mirror;
    if (unknownMaterials_.insert(name).second)
        log.Warning("MeshRenderer: no material named \"" + name + "\"; drawing it lit");
    return Material::Lit;
}

MeshPass::Group& MeshPass::GroupFor(const DrawState& state) {
    // Meshes lie at least 8 bytes apart, so the state takes the low 8 bits.
    auto key = reinterpret_cast<std::uintptr_t>(state.mesh) * 32 + static_cast<std::uintptr_t>(state.material) * 8 +
               (state.spots ? 128 : 0) + (state.mirrored ? 4 : 0) + (state.general ? 2 : 0) + (state.fogged ? 1 : 0);
    auto [it, inserted] = groupIndex_.try_emplace(key, groups_.size());
    if (inserted) groups_.push_back({state, {}, {}});
    return groups_[it->second];
}

bool MeshPass::ReadySpotPrograms(Log& log) {
    if (!spotPrograms_.empty()) return true;
    if (extraProgramsFailed_) return false;
    std::string error;
    for (int i = 0; i < 4; ++i)
        spotPrograms_.emplace_back(i < 2 ? MeshProgram::Kind::Even : MeshProgram::Kind::General, i % 2 == 1, error, true);
    if (!error.empty()) {
        log.Error("renderer: the spotlight shaders did not build: " + error);
        spotPrograms_.clear();
        extraProgramsFailed_ = true;
        return false;
    }
    return true;
}

bool MeshPass::ReadyTexturedPrograms(Log& log) {
    if (!texturedPrograms_.empty()) return true;
    if (texturedProgramsFailed_) return false;
    std::string error;
    for (int i = 0; i < 4; ++i)
        texturedPrograms_.emplace_back(i < 2 ? MeshProgram::Kind::Even : MeshProgram::Kind::General, i % 2 == 1, error,
                                       false, true);
    if (!error.empty()) {
        log.Error("renderer: the textured shaders did not build: " + error);
        texturedPrograms_.clear();
        texturedProgramsFailed_ = true;
        return false;
    }
    return true;
}

bool MeshPass::ReadyMirrorProgram(Log& log) {
    if (mirror_) return mirror_->ok();
    std::string error;
    mirror_ = std::make_unique<MirrorProgram>(error);
    if (!mirror_->ok()) log.Error("renderer: the mirror shader did not build: " + error);
    return mirror_->ok();
}

void MeshPass::ForgetResolved(RenderScene& scene) {
    for (RenderScene::Model& model : scene.models()) model.resolvedBy = nullptr;
}

// Groups by their nearest instance and the big singles by their own depth,
// front to back, into upload_ and runs_ (neighbours in the same state merge).
void MeshPass::Order() {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        Group& g = groups_[i];
        if (g.items.empty()) continue;
        std::sort(g.byDepth.begin(), g.byDepth.end());
        order_.push_back({false, g.byDepth.front().first, static_cast<std::ptrdiff_t>(i)});
    }
    std::sort(order_.begin(), order_.end());
    upload_.clear();
    runs_.clear();
    auto add = [&](const DrawState& state, const MeshInstance& instance) {
        if (runs_.empty() || !(runs_.back().state == state)) runs_.push_back({state, upload_.size(), 0});
        ++runs_.back().count;
        upload_.push_back(instance);
    };
    for (const auto& [floor, key, index] : order_) {
        if (index < 0) {
            const Single& single = singles_[static_cast<std::size_t>(-1 - index)];
            add(single.state, single.instance);
            continue;
        }
        const Group& g = groups_[static_cast<std::size_t>(index)];
        for (const auto& [itemDepth, item] : g.byDepth) add(g.state, g.items[item]);
    }
}

void MeshPass::Draw(RenderScene& scene, const ViewState& view, const SceneLighting& lighting, float seconds, Log& log) {
    lastInstances_ = lastDraws_ = lastTriangles_ = lastHidden_ = 0;
    if (!ok()) return;
    for (Group& g : groups_) {
        g.items.clear();
        g.byDepth.clear();
    }
    candidates_.clear();
    singles_.clear();
    order_.clear();
    const auto planes = FrustumPlanes(view.viewProjection);
    const bool spotsOn = lighting.spotCount > 0 && ReadySpotPrograms(log);
    // Screen pixels per world unit at depth 1.
    const float pixelsAtUnitDepth = static_cast<float>(view.height) / (2 * std::max(view.tanHalfFov, 1e-4f));

    for (RenderScene::Model& model : scene.models()) {
        const MeshRenderer& renderer = *model.renderer;
        if (renderer.IsRemoved()) continue;
        if (model.resolvedBy != this || model.modelVersion != renderer.model.version() ||
            model.materialVersion != renderer.material.version() ||
            model.textureVersion != renderer.texture.version()) {
            model.mesh = &meshes_.Get(renderer.model, log);
            model.texturedMesh = nullptr;
            model.material = MaterialNamed(renderer.material, log);
            const SpriteTexture* sprite = renderer.texture.empty() ? nullptr : sprites_.Get(renderer.texture, log);
            model.sprite = sprite ? sprite->texture.id() : 0;
            model.modelVersion = renderer.model.version();
            model.materialVersion = renderer.material.version();
            model.textureVersion = renderer.texture.version();
            model.resolvedBy = this;
        }
        {
            const GameObject* object = &renderer.gameObject();
            // A camera's picture, else the content's; a render texture not drawn into yet shows nothing.
            const RenderTexture* picture = renderer.pictureTexture.get();
            const unsigned texture = picture ? picture->texture() : model.sprite;
            const bool textured = texture != 0 && model.material != Material::Mirror && texture != view.targetTexture &&
                                  ReadyTexturedPrograms(log);
            if (textured && !model.texturedMesh) model.texturedMesh = &meshes_.GetTextured(renderer.model, log);
            const GpuMesh& mesh = textured ? *model.texturedMesh : *model.mesh;
            const Mat4 world = MovedByMotion(*object, WorldOf(object->transform()));
            const Vec3 centre = world.TransformPoint(mesh.boundsCentre);
            const Shading shading = ShadingOf(world, lighting.towardLight);
            const float radius = mesh.boundsRadius * shading.scale;
            if (!SphereVisible(planes, centre, radius)) continue;
            const float aboveCut = view.clipped ? Dot(view.clipNormal, centre) + view.clipDistance : radius;
            if (aboveCut < -radius) continue;
            // A view drawn small (a mirror's texture) leaves out what would take less than a pixel or two.
            if (view.minPixels > 0 &&
                2 * radius * pixelsAtUnitDepth < view.minPixels * std::max(Dot(centre - view.eye, view.forward), 1e-3f))
                continue;
            Candidate& c = candidates_.emplace_back();
            c.mesh = &mesh;
            c.material = model.material;
            c.mirrored = shading.mirrored;
            c.general = !shading.even;
            c.centre = centre;
            c.radius = radius;
            c.scale = shading.scale;
            // The depth of the bounds' nearest point, so a big model close by counts as near.
            c.depth = Dot(centre - view.eye, view.forward) - radius;
            c.fogged = lighting.fog && c.depth + 2 * radius > lighting.fogStart;
            if (spotsOn)
                for (int i = 0; i < lighting.spotCount && !c.spots; ++i) c.spots = InSpot(lighting.spots[i], centre, radius);
            if (c.material == Material::Mirror) {
                const RenderTexture* reflection = renderer.reflectionTexture.get();
                c.texture = reflection ? reflection->texture() : 0;
                c.spots = false;
            } else if (textured) {
                c.texture = texture;
                c.textured = true;
                c.upsideDown = picture != nullptr;
                c.spots = false;
            }
            const WorldExtent extent = ExtentOf(world, mesh.boundsMin, mesh.boundsMax);
            c.top = extent.top;
            c.floor = extent.top - extent.bottom <= kFloorFlatness * extent.width && extent.top < view.eye.y;
            c.clip = view.viewProjection * world;
            std::copy(c.clip.m.begin(), c.clip.m.end(), c.instance.clip);
            PutVec4(c.instance.tint, renderer.color);
            PutVec4(c.instance.light, shading.light);
            for (int column = 0; column < 3; ++column)
                PutVec4(c.instance.normalMatrix + column * 4, shading.normalColumns[column]);
        }
    }

    // Screen pixels across a sphere of this radius at this depth (of its centre).
    auto pixelsAcross = [&](float radius, float depth) { return 2 * radius * pixelsAtUnitDepth / std::max(depth, 1e-3f); };
    blocks_.Begin(view.viewProjection, view.aspect);
    for (const Candidate& c : candidates_)
        if (!view.clipped && !c.mesh->blockers.empty() && pixelsAcross(c.radius, c.depth + c.radius) > kBlockerPixels)
            for (const SolidBox& box : c.mesh->blockers) blocks_.AddBox(c.clip, box);

    for (const Candidate& c : candidates_) {
        if (blocks_.Hidden(c.centre, c.radius)) {
            ++lastHidden_;
            continue;
        }
        const float maxError = c.depth > 0 ? view.lodErrorPixels * c.depth / (pixelsAtUnitDepth * c.scale) : 0;
        const DrawState state{&c.mesh->LevelFor(maxError), c.material, c.mirrored, c.general, c.fogged, c.spots,
                              c.texture, c.textured, c.upsideDown};
        // Mirrors and textured models each show their own texture: never batched (neighbours alike still share a draw).
        if (c.material == Material::Mirror || c.textured ||
            pixelsAcross(c.radius, c.depth + c.radius) > kBigOnScreen * static_cast<float>(view.height)) {
            order_.push_back({c.floor, c.floor ? -c.top : c.depth + c.radius,
                              -1 - static_cast<std::ptrdiff_t>(singles_.size())});
            singles_.push_back({state, c.instance});
            continue;
        }
        Group& group = GroupFor(state);
        group.byDepth.emplace_back(c.depth, static_cast<std::uint32_t>(group.items.size()));
        group.items.push_back(c.instance);
    }

    Order();
    if (upload_.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(MeshInstance)), upload_.data(),
                 GL_STREAM_DRAW);
    const GLsizei stride = sizeof(MeshInstance);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const void* current = nullptr;
    Mat4 inverseViewProjection;
    if (spotsOn) inverseViewProjection = Inverse(view.viewProjection);
    // Spotted models are drawn plain first, then again with their spotlights
    // only inside the spotlights' box on the screen: the per-pixel light is the
    // costly part, and most of a big floor lies outside every cone.
    auto drawRun = [&](const Run& run, bool withSpots) {
        const DrawState& g = run.state;
        if (g.material == Material::Mirror) {
            if ((g.texture != 0 && g.texture == view.targetTexture) || !ReadyMirrorProgram(log)) return;
            if (current != mirror_.get()) {
                mirror_->Use(view);
                current = mirror_.get();
            }
            mirror_->SetTexture(g.texture);
        } else {
            DrawState programState = g;
            programState.spots = withSpots;
            const MeshProgram& program = ProgramFor(programState);
            if (current != &program) {
                program.Use(lighting, view.eye);
                if (program.spots()) program.SetInverseViewProjection(inverseViewProjection.m.data());
                current = &program;
            }
            program.SetMaterial(g.material, lighting, seconds);
            if (g.textured) program.SetTexture(g.texture, g.upsideDown);
        }
        glBindVertexArray(g.mesh->vertexArray.id());
        const std::size_t base = run.first * sizeof(MeshInstance);
        auto point = [&](int slot, std::size_t offset) {
            glVertexAttribPointer(kAttribInstanceFirst + slot, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + offset));
        };
        for (int column = 0; column < 4; ++column) point(column, offsetof(MeshInstance, clip) + column * 4 * sizeof(float));
        point(4, offsetof(MeshInstance, tint));
        point(5, offsetof(MeshInstance, light));
        for (int column = 0; column < 3; ++column)
            point(6 + column, offsetof(MeshInstance, normalMatrix) + column * 4 * sizeof(float));
        // Only the attributes the program reads are fetched.
        for (int slot = 0; slot < kInstanceAttribCount; ++slot) {
            const bool used = slot < 5 || (slot == 5) != g.general;
            if (used)
                glEnableVertexAttribArray(kAttribInstanceFirst + slot);
            else
                glDisableVertexAttribArray(kAttribInstanceFirst + slot);
        }
        // The view matrix mirrors z (the world looks along +Z, OpenGL along -Z), so the
        // model library's counter-clockwise fronts show clockwise, unless the instance mirrors too.
        glFrontFace(g.mirrored != view.reverseWinding ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, g.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(run.count));
        if (withSpots) return;
        lastInstances_ += static_cast<int>(run.count);
        ++lastDraws_;
        lastTriangles_ += g.mesh->indexCount / 3 * static_cast<int>(run.count);
    };
    bool anySpotted = false;
    for (const Run& run : runs_) {
        drawRun(run, false);
        anySpotted = anySpotted || run.state.spots;
    }
    if (anySpotted) {
        int box[4];
        if (SpotBox(view, lighting, box)) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box[0], box[1], box[2], box[3]);
            glDepthFunc(GL_LEQUAL);
            for (const Run& run : runs_)
                if (run.state.spots) drawRun(run, true);
            glDepthFunc(GL_LESS);
            glScissor(view.x, view.y, view.width, view.height);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

}  // namespace ms
