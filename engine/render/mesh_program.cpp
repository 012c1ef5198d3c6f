#include "engine/render/mesh_program.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/view_state.hpp"

namespace ms {

namespace {

// No branches: software rendering runs both sides of one for every vertex.
// Materials are uniforms: lit (the scene's ambient and light), unlit (ambient
// 1, no light), glow (unlit, then brightened and capped at 1) and blink (the
// flashing colour in place of the model's, lit). Fog goes by the depth along
// the view, which is the clip w and interpolates exactly across a face.
constexpr std::string_view kHeader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec4 aClip0;
layout(location = 4) in vec4 aClip1;
layout(location = 5) in vec4 aClip2;
layout(location = 6) in vec4 aClip3;
layout(location = 7) in vec3 aTint;
uniform vec3 uAmbient;
uniform vec3 uLightColor;
uniform vec4 uBlink;  // rgb, and 1 to use it instead of the model's colour
uniform vec3 uGlow;   // scale, bias, cap
uniform vec2 uFog;    // 1 / (end - start), end / (end - start); (0, 1) without fog
flat out vec3 vColor;
out float vVisible;  // 1 before the fog starts, 0 past its end (clamped per fragment)
)";

constexpr std::string_view kEvenBody = R"(
layout(location = 8) in vec3 aLight;
void main() {
    vec3 base = mix(aColor * aTint, uBlink.rgb, uBlink.a);
    vec3 color = base * (uAmbient + uLightColor * max(dot(aNormal, aLight), 0.0));
    vColor = min(color * uGlow.x + uGlow.y, vec3(uGlow.z));
    gl_Position = mat4(aClip0, aClip1, aClip2, aClip3) * vec4(aPosition, 1.0);
    vVisible = uFog.y - gl_Position.w * uFog.x;
}
)";

constexpr std::string_view kGeneralBody = R"(
layout(location = 9) in vec3 aNormal0;
layout(location = 10) in vec3 aNormal1;
layout(location = 11) in vec3 aNormal2;
uniform vec3 uTowardLight;
void main() {
    vec3 base = mix(aColor * aTint, uBlink.rgb, uBlink.a);
    vec3 normal = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
    vec3 color = base * (uAmbient + uLightColor * max(dot(normal, uTowardLight), 0.0));
    vColor = min(color * uGlow.x + uGlow.y, vec3(uGlow.z));
    gl_Position = mat4(aClip0, aClip1, aClip2, aClip3) * vec4(aPosition, 1.0);
    vVisible = uFog.y - gl_Position.w * uFog.x;
}
)";

constexpr const char* kFoggedFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uFogColor;
flat in vec3 vColor;
in float vVisible;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uFogColor, vColor, clamp(vVisible, 0.0, 1.0)), 1.0);
}
)";

// For models wholly before the fog starts: interpolating the fog costs
// software rendering about a third of each pixel.
constexpr const char* kClearFragment = R"(#version 300 es
precision mediump float;
flat in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";

constexpr float kNoCap = 1e20f;

}  // namespace

MeshProgram::MeshProgram(Kind kind, bool fogged, std::string& error) : kind_(kind), fogged_(fogged) {
    const std::string vertex = std::string(kHeader) + std::string(kind == Kind::Even ? kEvenBody : kGeneralBody);
    program_ = gl::MakeProgram(vertex, fogged ? kFoggedFragment : kClearFragment, error);
    if (!program_) return;
    uTowardLight_ = gl::UniformLocation(program_, "uTowardLight");
    uAmbient_ = gl::UniformLocation(program_, "uAmbient");
    uLightColor_ = gl::UniformLocation(program_, "uLightColor");
    uBlink_ = gl::UniformLocation(program_, "uBlink");
    uGlow_ = gl::UniformLocation(program_, "uGlow");
    uFog_ = gl::UniformLocation(program_, "uFog");
    uFogColor_ = gl::UniformLocation(program_, "uFogColor");
}

void MeshProgram::Use(const SceneLighting& lighting) const {
    glUseProgram(program_.id());
    if (uTowardLight_ >= 0)
        glUniform3f(uTowardLight_, lighting.towardLight.x, lighting.towardLight.y, lighting.towardLight.z);
    if (lighting.fog) {
        const float range = std::max(lighting.fogEnd - lighting.fogStart, 1e-3f);
        glUniform2f(uFog_, 1 / range, lighting.fogEnd / range);
    } else {
        glUniform2f(uFog_, 0, 1);
    }
    if (uFogColor_ >= 0) glUniform3f(uFogColor_, lighting.fogColor.x, lighting.fogColor.y, lighting.fogColor.z);
}

void MeshProgram::SetMaterial(Material material, const SceneLighting& lighting, float seconds) const {
    const bool lit = material == Material::Lit || material == Material::Blink;
    // Black: a charred look, a faint trace of the light left so the shape still reads.
    const float dim = material == Material::Black ? 0.08f : 1.0f;
    const Vec3 ambient = (lit || material == Material::Black ? lighting.ambient : Vec3::One()) * dim;
    const Vec3 light = (lit || material == Material::Black ? lighting.lightColor : Vec3::Zero()) * dim;
    glUniform3f(uAmbient_, ambient.x, ambient.y, ambient.z);
    glUniform3f(uLightColor_, light.x, light.y, light.z);
    if (material == Material::Blink) {
        const float phase = seconds * 2.0f;
        const bool white = phase - std::floor(phase) < 0.5f;
        glUniform4f(uBlink_, 1, white ? 1 : 0.12f, white ? 1 : 0.1f, 1);
    } else {
        glUniform4f(uBlink_, 0, 0, 0, 0);
    }
    if (material == Material::Glow)
        glUniform3f(uGlow_, 1.35f, 0.08f, 1);  // emissive, brighter than lit
    else
        glUniform3f(uGlow_, 1, 0, kNoCap);
}

}  // namespace ms
