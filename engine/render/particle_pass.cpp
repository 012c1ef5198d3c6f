/*
 * Draws the particles of a scene as soft round squares that face the camera. Draw gathers the
 * particles of all systems into billboards_, uploads them to one buffer and issues a single
 * instanced call, with the constructor's vertex array describing one Billboard per instance. The
 * vertex shader builds the four corners itself from the view's right and up vectors, so no corner
 * data is stored.
 */
#include "engine/render/particle_pass.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/fx/particle_system.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/view_state.hpp"

namespace ms {

namespace {

// Vertex numbers 0 to 3 become the corners (-1,-1), (1,-1), (-1,1) and (1,1), in triangle strip
// order. Size is the full width, hence the half.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aCentre;  // xyz, size
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, float((gl_VertexID >> 1) & 1) * 2.0 - 1.0);
    vec3 world = aCentre.xyz + (uRight * corner.x + uUp * corner.y) * (aCentre.w * 0.5);
    vCorner = corner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Solid out to 0.55 of the half width, half faded at 0.775 and gone at 1, which trims the square
// to a disc.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

}  // namespace

ParticlePass::ParticlePass(std::string& error) {
    program_ = gl::MakeProgram(kVertexShader, kFragmentShader, error);
    if (!program_) return;
    uViewProjection_ = gl::UniformLocation(program_, "uViewProjection");
    uRight_ = gl::UniformLocation(program_, "uRight");
    uUp_ = gl::UniformLocation(program_, "uUp");
    vertexArray_ = gl::MakeVertexArray();
    instances_ = gl::MakeBuffer();
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    glEnableVertexAttribArray(0);
    // Reads four floats from `position` on, so the size has to follow it directly in Billboard.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                          reinterpret_cast<const void*>(offsetof(Billboard, position)));
    // Steps once per particle instead of once per corner.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Billboard),
                          reinterpret_cast<const void*>(offsetof(Billboard, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
}

void ParticlePass::Draw(const RenderScene& scene, const ViewState& view) {
    // Cleared first, so a draw that stops early reports none.
    lastParticles_ = 0;
    if (!ok()) return;
    billboards_.clear();
    for (const ParticleSystem* system : scene.particleSystems()) {
        for (const Particle& p : system->particles()) {
            // An age of 1.5 in a lifetime of 2 gives 0.75, and so an alpha of 0.25. A lifetime of
            // zero counts as fully aged, which avoids the division and leaves the particle
            // transparent.
            float t = std::clamp(p.lifetime > 0 ? p.age / p.lifetime : 1.0f, 0.0f, 1.0f);
            Vec3 c = Lerp(system->color, system->colorEnd, t);
            billboards_.push_back({{p.position.x, p.position.y, p.position.z}, system->size, {c.x, c.y, c.z, 1 - t}});
        }
    }
    if (billboards_.empty()) return;
    lastParticles_ = static_cast<int>(billboards_.size());

    glUseProgram(program_.id());
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, view.viewProjection.m.data());
    glUniform3f(uRight_, view.right.x, view.right.y, view.right.z);
    glUniform3f(uUp_, view.up.x, view.up.y, view.up.z);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboards_.size() * sizeof(Billboard)),
                 billboards_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Alpha stays opaque so screenshots keep a solid background.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are not sorted, so if they wrote depth, a near one drawn first could cut out those
    // behind it.
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray_.id());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(billboards_.size()));
    glBindVertexArray(0);
    // Depth clears obey this mask too, so leaving it off would affect the next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace ms
