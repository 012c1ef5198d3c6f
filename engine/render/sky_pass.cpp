/*
 * Draws a gradient sky as a 16 x 16 grid of cells with no vertex buffer. The constructor builds
 * the program and looks up its uniforms; Draw then passes in the camera's axes and the lighting
 * colours, and the vertex shader works out every corner and its colour. Draw relies on the colour
 * buffer being cleared to HorizonColor() beforehand, because cells below the horizon leave no
 * pixels. It runs after the solid models, so that their depth hides the sky, and ends with depth
 * testing on, depth writes on and GL_LESS.
 */
#include "engine/render/sky_pass.hpp"

#include <GLES3/gl3.h>

#include "engine/render/view_state.hpp"

namespace ms {

namespace {

// A grid over the viewport, its cells made from gl_VertexID alone. The
// gradient is worked out at the grid's corners and blended between them:
// per pixel it would cost software rendering more than all the models.
constexpr int kCells = 16;

// The shader's kCells must equal the C++ constant, which sets the vertex count. Vertex 100, for
// example, is corner 4 of cell 16: column 0, row 1, low (-1, -0.875), and with dx = dy = 1 it
// lands at (-0.875, -0.75).
constexpr const char* kVertexShader = R"(#version 300 es
const int kCells = 16;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uExtent;  // tan(fov / 2) x aspect, tan(fov / 2)
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec3 vColor;
vec3 Direction(vec2 ndc) { return uForward + uRight * (ndc.x * uExtent.x) + uUp * (ndc.y * uExtent.y); }
void main() {
    int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
    // Two triangles per cell: corners (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
    int dx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
    int dy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
    vec2 low = vec2(float(cell % kCells), float(cell / kCells)) / float(kCells) * 2.0 - 1.0;
    vec2 high = low + 2.0 / float(kCells);
    vec2 ndc = mix(low, high, vec2(float(dx), float(dy)));
    vec3 dir = normalize(Direction(ndc));
    vColor = mix(uHorizon, uTop, sqrt(clamp(dir.y, 0.0, 1.0)));
    // A cell wholly at or below the horizon is the horizon colour, which the
    // clear already left there: it collapses to a point and costs no pixels.
    float above = max(max(Direction(low).y, Direction(high).y),
                      max(Direction(vec2(low.x, high.y)).y, Direction(vec2(high.x, low.y)).y));
    gl_Position = above > 0.0 ? vec4(ndc, 1.0, 1.0) : vec4(0.0, 0.0, 1.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

}  // namespace

SkyPass::SkyPass(std::string& error) {
    program_ = gl::MakeProgram(kVertexShader, kFragmentShader, error);
    // A failed build leaves program_ empty, so ok() is false and Draw does nothing.
    if (!program_) return;
    emptyArray_ = gl::MakeVertexArray();
    uRight_ = gl::UniformLocation(program_, "uRight");
    uUp_ = gl::UniformLocation(program_, "uUp");
    uForward_ = gl::UniformLocation(program_, "uForward");
    uExtent_ = gl::UniformLocation(program_, "uExtent");
    uTop_ = gl::UniformLocation(program_, "uTop");
    uHorizon_ = gl::UniformLocation(program_, "uHorizon");
}

// The same colour the shader gives at dir.y <= 0, so the drawn cells meet the cleared background
// without a seam.
Vec3 SkyPass::HorizonColor(const SceneLighting& lighting) { return lighting.skyHorizon; }

void SkyPass::Draw(const ViewState& view, const SceneLighting& lighting) {
    if (!ok()) return;
    glUseProgram(program_.id());
    glUniform3f(uRight_, view.right.x, view.right.y, view.right.z);
    glUniform3f(uUp_, view.up.x, view.up.y, view.up.z);
    glUniform3f(uForward_, view.forward.x, view.forward.y, view.forward.z);
    // With a vertical field of view of 90 degrees at 16:9 this is about (1.78, 1), which makes ndc
    // (1, 1) the view's top right corner.
    glUniform2f(uExtent_, view.tanHalfFov * view.aspect, view.tanHalfFov);
    glUniform3f(uTop_, lighting.skyTop.x, lighting.skyTop.y, lighting.skyTop.z);
    glUniform3f(uHorizon_, lighting.skyHorizon.x, lighting.skyHorizon.y, lighting.skyHorizon.z);
    // At the far plane, behind everything drawn so far.
    glEnable(GL_DEPTH_TEST);
    // The shader puts z at w, a depth of exactly 1. GL_LESS would reject that against a depth
    // buffer cleared to 1, and no sky would show.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The shader reads no attributes; the empty array keeps other passes' vertex arrays out of
    // this draw.
    glBindVertexArray(emptyArray_.id());
    glDrawArrays(GL_TRIANGLES, 0, kCells * kCells * 6);
    glBindVertexArray(0);
    // glClear obeys the depth mask, so leaving it off would also stop later depth clears.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace ms
