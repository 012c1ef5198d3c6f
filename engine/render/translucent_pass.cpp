/*
 * Uploads changed DynamicMeshes to their own GL buffers and draws them with additive blending.
 * Draw goes through the scene's list once, refreshing buffers where the version has moved and
 * setting the shared GL state at the first mesh it draws. It does not switch the depth test on
 * itself but uses the one in force, so the solid models must already be drawn with testing
 * enabled.
 */
#include "engine/render/translucent_pass.hpp"

#include <GLES3/gl3.h>

#include "engine/core/game_object.hpp"
#include "engine/render/dynamic_mesh.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/view_state.hpp"

namespace ms {

namespace {

// Strength falls with the distance from the mesh's own origin, before any transform. It is worked
// out per vertex and blended across the triangle, so a long triangle fades only as finely as its
// vertices allow.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uClip;
uniform float uFade;  // 1 / fade length, 0 for none
out float vStrength;
void main() {
    vStrength = max(1.0 - length(aPosition) * uFade, 0.0);
    gl_Position = uClip * vec4(aPosition, 1.0);
}
)";

// The colour is multiplied by alpha here because the blend function adds the output unscaled.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
in float vStrength;
out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.rgb * (uColor.a * vStrength), 1.0);
}
)";

// Walks up to the root on each call; the parent's matrix goes on the left, so the local transform
// applies first.
Mat4 WorldOf(const Transform& t) {
    const Mat4 local = Mat4::TRS(t.localPosition, t.localRotation.Normalized(), t.localScale);
    return t.parent() ? WorldOf(*t.parent()) * local : local;
}

}  // namespace

TranslucentPass::TranslucentPass(std::string& error) {
    program_ = gl::MakeProgram(kVertex, kFragment, error);
    if (!program_) return;
    uClip_ = gl::UniformLocation(program_, "uClip");
    uColor_ = gl::UniformLocation(program_, "uColor");
    uFade_ = gl::UniformLocation(program_, "uFade");
}

void TranslucentPass::Draw(RenderScene& scene, const ViewState& view) {
    lastMeshes_ = 0;
    if (!ok() || scene.dynamicMeshes().empty()) return;
    bool begun = false;
    for (DynamicMesh* mesh : scene.dynamicMeshes()) {
        if (mesh->IsRemoved() || mesh->triangles_.empty() || mesh->vertices_.empty()) continue;
        // Changed vertices or triangles reach the GPU only if version_ changes with them.
        if (mesh->uploadedVersion_ != mesh->version_) {
            if (!mesh->vertexArray_) {
                mesh->vertexArray_ = gl::MakeVertexArray();
                mesh->vertexBuffer_ = gl::MakeBuffer();
                mesh->indexBuffer_ = gl::MakeBuffer();
                glBindVertexArray(mesh->vertexArray_.id());
                glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer_.id());
                glEnableVertexAttribArray(0);
                glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
                // The vertex array records this index buffer binding. Binding the array again
                // below is therefore enough for the index upload to reach this mesh's buffer.
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indexBuffer_.id());
            }
            glBindVertexArray(mesh->vertexArray_.id());
            glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer_.id());
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices_.size() * sizeof(Vec3)),
                         mesh->vertices_.data(), GL_DYNAMIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles_.size() * sizeof(std::uint32_t)),
                         mesh->triangles_.data(), GL_DYNAMIC_DRAW);
            mesh->uploadedVersion_ = mesh->version_;
        }
        // Set up lazily, so a frame with nothing to draw leaves the GL state alone.
        if (!begun) {
            glUseProgram(program_.id());
            glEnable(GL_BLEND);
            // Adding gives the same sum in any order, so the meshes need no sorting by distance.
            glBlendFunc(GL_ONE, GL_ONE);
            glDepthMask(GL_FALSE);
            // Both sides of the triangles are drawn. Culling stays off after this pass, so a later
            // pass that wants it has to enable it.
            glDisable(GL_CULL_FACE);
            begun = true;
        }
        const Mat4 clip = view.viewProjection * WorldOf(mesh->transform());
        glUniformMatrix4fv(uClip_, 1, GL_FALSE, clip.m.data());
        glUniform4f(uColor_, mesh->color.x, mesh->color.y, mesh->color.z, mesh->alpha);
        // A fade length of 4 gives 0.25: full strength at the origin, half at distance 2, none
        // from 4 on. Zero or less turns the fade off.
        glUniform1f(uFade_, mesh->fadeLength > 0 ? 1 / mesh->fadeLength : 0);
        glBindVertexArray(mesh->vertexArray_.id());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->triangles_.size()), GL_UNSIGNED_INT, nullptr);
        ++lastMeshes_;
    }
    if (begun) {
        // Unbinding keeps later index buffer binds from changing the last mesh's vertex array.
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

}  // namespace ms
