#include "engine/render/mesh_pass.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/view_state.hpp"

namespace ms {

namespace {

// Models are flat shaded (every face has its own vertices), so lighting a
// vertex lights its whole face exactly: all the work is per vertex. Fog goes by
// the depth along the view, which interpolates exactly across a face however
// far away its corners are; the fragment shader only clamps and mixes.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
uniform int uMaterial;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uSeconds;
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec2 uFog;  // 1 / (end - start), end / (end - start); (0, 1) without fog
out vec3 vColor;
out float vVisible;  // 1 before the fog starts, 0 past its end (clamped per fragment)
void main() {
    mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
    vec4 position = world * vec4(aPosition, 1.0);
    vec3 color = aColor * aTint.rgb;
    if (uMaterial == 2) {
        color = min(color * 1.35 + vec3(0.08), vec3(1.0));  // glow: emissive, brighter than lit
    } else if (uMaterial != 1) {  // 1 is unlit: the colour as it is
        if (uMaterial == 3) color = fract(uSeconds * 2.0) < 0.5 ? vec3(1.0) : vec3(1.0, 0.12, 0.1);
        // The inverse transpose of rotation x scale: each axis divided by its squared length.
        vec3 c0 = aWorld0.xyz / max(dot(aWorld0.xyz, aWorld0.xyz), 1e-8);
        vec3 c1 = aWorld1.xyz / max(dot(aWorld1.xyz, aWorld1.xyz), 1e-8);
        vec3 c2 = aWorld2.xyz / max(dot(aWorld2.xyz, aWorld2.xyz), 1e-8);
        vec3 normal = normalize(mat3(c0, c1, c2) * aNormal);
        color *= uAmbient + uLightColor * max(dot(normal, uTowardLight), 0.0);
    }
    vColor = color;
    vVisible = uFog.y - dot(position.xyz - uEye, uForward) * uFog.x;
    gl_Position = uViewProjection * position;
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec3 uFogColor;
in vec3 vColor;
in float vVisible;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uFogColor, vColor, clamp(vVisible, 0.0, 1.0)), 1.0);
}
)";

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

float Determinant3(const Mat4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

bool SphereVisible(const std::array<Plane, 6>& planes, Vec3 centre, float radius) {
    for (const Plane& p : planes)
        if (Dot(p.n, centre) + p.d < -radius) return false;
    return true;
}

}  // namespace

// World matrices of the frame, each transform composed once with its parent's.
struct MeshPass::WorldCache {
    std::unordered_map<const Transform*, Mat4> worlds;

    const Mat4& Of(const Transform& t) {
        auto found = worlds.find(&t);
        if (found != worlds.end()) return found->second;
        Mat4 local = Mat4::TRS(t.localPosition, t.localRotation.Normalized(), t.localScale);
        Mat4 world = t.parent() ? Of(*t.parent()) * local : local;
        return worlds.emplace(&t, world).first->second;
    }
};

MeshPass::MeshPass(std::string& error) : worlds_(std::make_unique<WorldCache>()) {
    program_ = gl::MakeProgram(kVertexShader, kFragmentShader, error);
    if (!program_) return;
    instanceBuffer_ = gl::MakeBuffer();
    uViewProjection_ = gl::UniformLocation(program_, "uViewProjection");
    uEye_ = gl::UniformLocation(program_, "uEye");
    uMaterial_ = gl::UniformLocation(program_, "uMaterial");
    uTowardLight_ = gl::UniformLocation(program_, "uTowardLight");
    uLightColor_ = gl::UniformLocation(program_, "uLightColor");
    uAmbient_ = gl::UniformLocation(program_, "uAmbient");
    uFog_ = gl::UniformLocation(program_, "uFog");
    uFogColor_ = gl::UniformLocation(program_, "uFogColor");
    uSeconds_ = gl::UniformLocation(program_, "uSeconds");
    uForward_ = gl::UniformLocation(program_, "uForward");
}

MeshPass::~MeshPass() = default;

Material MeshPass::MaterialNamed(const std::string& name, Log& log) {
    if (name == "default" || name.empty()) return Material::Lit;
    if (name == "unlit") return Material::Unlit;
    if (name == "glow") return Material::Glow;
    if (name == "blink") return Material::Blink;
    if (unknownMaterials_.insert(name).second)
        log.Warning("MeshRenderer: no material named \"" + name + "\"; drawing it lit");
    return Material::Lit;
}

MeshPass::Group& MeshPass::GroupFor(const GpuMesh& mesh, Material material, bool mirrored) {
    auto key = reinterpret_cast<std::uintptr_t>(&mesh) * 8 + static_cast<std::uintptr_t>(material) * 2 +
               (mirrored ? 1 : 0);
    auto [it, inserted] = groupIndex_.try_emplace(key, groups_.size());
    if (inserted) {
        Group g;
        g.mesh = &mesh;
        g.material = material;
        g.mirrored = mirrored;
        groups_.push_back(std::move(g));
    }
    return groups_[it->second];
}

void MeshPass::Draw(const Game& game, const ViewState& view, const SceneLighting& lighting, float seconds, Log& log) {
    lastInstances_ = lastDraws_ = 0;
    if (!ok()) return;
    for (Group& g : groups_) {
        g.items.clear();
        g.byDepth.clear();
    }
    worlds_->worlds.clear();
    const auto planes = FrustumPlanes(view.viewProjection);

    for (const auto& object : game.objects()) {
        if (!object || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (!renderer || !renderer->enabled() || renderer->IsRemoved()) continue;
            const GpuMesh& mesh = meshes_.Get(renderer->model, log);
            const Mat4& world = worlds_->Of(object->transform());
            Vec3 centre = world.TransformPoint(mesh.boundsCentre);
            float scale = 0;
            for (int c = 0; c < 3; ++c)
                scale = std::max(scale, Vec3{world.at(0, c), world.at(1, c), world.at(2, c)}.Length());
            if (!SphereVisible(planes, centre, mesh.boundsRadius * scale)) continue;
            MeshInstance instance;
            std::copy(world.m.begin(), world.m.end(), instance.matrix);
            instance.color[0] = renderer->color.x;
            instance.color[1] = renderer->color.y;
            instance.color[2] = renderer->color.z;
            instance.color[3] = 1;
            const bool mirrored = Determinant3(world) < 0;
            Group& group = GroupFor(mesh, MaterialNamed(renderer->material, log), mirrored);
            // The depth of the bounds' nearest point, so a big model close by counts as near.
            const float depth = Dot(centre - view.eye, view.forward) - mesh.boundsRadius * scale;
            group.byDepth.emplace_back(depth, static_cast<std::uint32_t>(group.items.size()));
            group.items.push_back(instance);
        }
    }

    upload_.clear();
    groupOrder_.clear();
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        Group& g = groups_[i];
        if (g.items.empty()) continue;
        std::sort(g.byDepth.begin(), g.byDepth.end());
        groupOrder_.emplace_back(g.byDepth.front().first, i);
    }
    std::sort(groupOrder_.begin(), groupOrder_.end());
    for (const auto& [depth, index] : groupOrder_)
        for (const auto& [itemDepth, item] : groups_[index].byDepth) upload_.push_back(groups_[index].items[item]);
    if (upload_.empty()) return;

    glUseProgram(program_.id());
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, view.viewProjection.m.data());
    glUniform3f(uEye_, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(uTowardLight_, lighting.towardLight.x, lighting.towardLight.y, lighting.towardLight.z);
    glUniform3f(uLightColor_, lighting.lightColor.x, lighting.lightColor.y, lighting.lightColor.z);
    glUniform3f(uAmbient_, lighting.ambient.x, lighting.ambient.y, lighting.ambient.z);
    if (lighting.fog) {
        const float range = std::max(lighting.fogEnd - lighting.fogStart, 1e-3f);
        glUniform2f(uFog_, 1 / range, lighting.fogEnd / range);
    } else {
        glUniform2f(uFog_, 0, 1);
    }
    glUniform3f(uForward_, view.forward.x, view.forward.y, view.forward.z);
    glUniform3f(uFogColor_, lighting.fogColor.x, lighting.fogColor.y, lighting.fogColor.z);
    glUniform1f(uSeconds_, seconds);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(MeshInstance)), upload_.data(),
                 GL_STREAM_DRAW);
    std::size_t first = 0;
    const GLsizei stride = sizeof(MeshInstance);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const auto& [depth, index] : groupOrder_) {
        const Group& g = groups_[index];
        glBindVertexArray(g.mesh->vertexArray.id());
        const std::size_t base = first * sizeof(MeshInstance);
        for (int column = 0; column < 4; ++column)
            glVertexAttribPointer(kAttribInstanceFirst + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
        glVertexAttribPointer(kAttribInstanceFirst + 4, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
        glUniform1i(uMaterial_, static_cast<int>(g.material));
        // The view matrix mirrors z (the world looks along +Z, OpenGL along -Z), so the
        // model library's counter-clockwise fronts show clockwise, unless the instance mirrors too.
        glFrontFace(g.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, g.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(g.items.size()));
        first += g.items.size();
        lastInstances_ += static_cast<int>(g.items.size());
        ++lastDraws_;
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

}  // namespace ms
