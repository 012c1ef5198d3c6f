/*
 * Draws surfaces that show a texture by screen position instead of by texture coordinates. The
 * constructor compiles the shaders and makes a one-pixel white texture. For each view, Use sets
 * the viewport and points the sampler at unit 0, and SetTexture then binds a picture, or the white
 * pixel, to that unit. Check ok() before either call.
 */
#include "engine/render/mirror_program.hpp"

#include <GLES3/gl3.h>

#include "engine/render/view_state.hpp"

namespace ms {

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec4 aClip0;
layout(location = 4) in vec4 aClip1;
layout(location = 5) in vec4 aClip2;
layout(location = 6) in vec4 aClip3;
layout(location = 7) in vec3 aTint;
flat out vec3 vTint;
void main() {
    vTint = aColor * aTint;
    gl_Position = mat4(aClip0, aClip1, aClip2, aClip3) * vec4(aPosition, 1.0);
}
)";

// With x = 100 and width = 200, a pixel centre at 200.5 samples at (200.5 - 100) / 200 = 0.5025.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uReflection;
uniform vec4 uViewport;  // x, y, 1 / width, 1 / height
flat in vec3 vTint;
out vec4 fragColor;
void main() {
    vec2 at = (gl_FragCoord.xy - uViewport.xy) * uViewport.zw;
    fragColor = vec4(texture(uReflection, at).rgb * vTint, 1.0);
}
)";

}  // namespace

MirrorProgram::MirrorProgram(std::string& error) {
    program_ = gl::MakeProgram(kVertex, kFragment, error);
    if (!program_) return;
    uViewport_ = gl::UniformLocation(program_, "uViewport");
    uReflection_ = gl::UniformLocation(program_, "uReflection");
    // A white pixel stands in for a reflection not drawn yet.
    blank_ = gl::MakeTexture();
    const unsigned char white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, blank_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps; with only level 0 the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void MirrorProgram::Use(const ViewState& view) const {
    glUseProgram(program_.id());
    // Divides by the view's size, so neither side may be zero.
    glUniform4f(uViewport_, static_cast<float>(view.x), static_cast<float>(view.y), 1.0f / static_cast<float>(view.width),
                1.0f / static_cast<float>(view.height));
    glUniform1i(uReflection_, 0);
}

void MirrorProgram::SetTexture(unsigned texture) const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : blank_.id());
}

}  // namespace ms
