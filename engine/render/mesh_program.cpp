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
// the view, the clip w, which each fragment has as 1 / gl_FragCoord.w: the
// same value an interpolated fog factor would take, without software
// rendering's costly perspective-correct interpolation of it.
constexpr std::string_view kHeader = R"(#version 300 es
invariant gl_Position;  // the spotlights' second drawing of a model lands on its first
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
flat out vec3 vColor;
)";

constexpr std::string_view kEvenBody = R"(
layout(location = 8) in vec3 aLight;
void main() {
    vec3 base = mix(aColor * aTint, uBlink.rgb, uBlink.a);
    vec3 color = base * (uAmbient + uLightColor * max(dot(aNormal, aLight), 0.0));
    vColor = min(color * uGlow.x + uGlow.y, vec3(uGlow.z));
    gl_Position = mat4(aClip0, aClip1, aClip2, aClip3) * vec4(aPosition, 1.0);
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
}
)";

// 1 before the fog starts, 0 past its end; uFog is 1 / (end - start), end / (end - start), or (0, 1) without fog.
constexpr const char* kFoggedFragment = R"(#version 300 es
precision highp float;
uniform vec3 uFogColor;
uniform vec2 uFog;
flat in vec3 vColor;
out vec4 fragColor;
void main() {
    float visible = clamp(uFog.y - uFog.x / gl_FragCoord.w, 0.0, 1.0);
    fragColor = vec4(mix(uFogColor, vColor, visible), 1.0);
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

// Spotlights, per pixel: the face's normal comes from the slopes of the
// world position across it (faces are flat), turned toward the eye since
// only front faces are drawn. The base colour travels unlit to add their light.
constexpr std::string_view kSpotVertexOut = R"(
flat out vec3 vBase;
out vec3 vWorld;
uniform mat4 uInverseViewProjection;
void PassWorld(vec3 base) {
    vBase = base;
    vec4 world = uInverseViewProjection * gl_Position;
    vWorld = world.xyz / world.w;
}
)";

constexpr std::string_view kSpotFragment = R"(#version 300 es
precision highp float;
uniform vec3 uFogColor;
uniform vec4 uSpotPos[4];    // position, range
uniform vec4 uSpotDir[4];    // direction, cosine of half the cone
uniform vec3 uSpotColor[4];
uniform int uSpotCount;
uniform float uSpotGain;     // 0 for unlit materials
uniform vec3 uEye;
uniform vec2 uFog;
flat in vec3 vColor;
flat in vec3 vBase;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    n *= sign(dot(n, uEye - vWorld));
    vec3 light = vec3(0.0);
    for (int i = 0; i < uSpotCount; ++i) {
        vec3 to = uSpotPos[i].xyz - vWorld;
        float d = length(to);
        vec3 l = to / max(d, 1e-4);
        float cosEdge = uSpotDir[i].w;
        float cone = smoothstep(cosEdge, mix(cosEdge, 1.0, 0.2), dot(-l, uSpotDir[i].xyz));
        float reach = clamp(d / uSpotPos[i].w, 0.0, 1.0);
        float fall = 1.0 - reach * reach;
        light += uSpotColor[i] * (cone * fall * max(dot(n, l), 0.0));
    }
    vec3 lit = vColor + vBase * light * uSpotGain;
    fragColor = vec4(mix(uFogColor, lit, clamp(uFog.y - uFog.x / gl_FragCoord.w, 0.0, 1.0)), 1.0);
}
)";

constexpr std::string_view kUvVertexOut = R"(
layout(location = 12) in vec2 aUv;
uniform float uUpsideDown;
out vec2 vUv;
)";

constexpr const char* kTexturedFoggedFragment = R"(#version 300 es
precision highp float;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform sampler2D uTexture;
flat in vec3 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec3 color = vColor * texture(uTexture, vUv).rgb;
    fragColor = vec4(mix(uFogColor, color, clamp(uFog.y - uFog.x / gl_FragCoord.w, 0.0, 1.0)), 1.0);
}
)";

constexpr const char* kTexturedClearFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
flat in vec3 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor * texture(uTexture, vUv).rgb, 1.0);
}
)";

// Inserts the texture coordinates' input and output before main() and their passing on at its end.
std::string WithUv(std::string body) {
    body.insert(body.find("void main()"), kUvVertexOut);
    body.insert(body.rfind('}'), "    vUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uUpsideDown));\n");
    return body;
}

// Inserts the spotlight outputs before main() and the call that fills them at its end.
std::string WithSpots(std::string body) {
    const std::size_t main = body.find("void main()");
    body.insert(main, kSpotVertexOut);
    const std::size_t end = body.rfind('}');
    body.insert(end, "    PassWorld(base);\n");
    return body;
}

constexpr float kNoCap = 1e20f;

}  // namespace

MeshProgram::MeshProgram(Kind kind, bool fogged, std::string& error, bool spots, bool textured)
    : kind_(kind), fogged_(fogged), spots_(spots && !textured), textured_(textured) {
    std::string body(kind == Kind::Even ? kEvenBody : kGeneralBody);
    if (spots_) body = WithSpots(std::move(body));
    if (textured) body = WithUv(std::move(body));
    const std::string vertex = std::string(kHeader) + body;
    // The spotlight fragment always fogs: with no fog its range is (0, 1), which leaves the colour as it is.
    const char* fragment = spots_      ? kSpotFragment.data()
                           : textured ? (fogged ? kTexturedFoggedFragment : kTexturedClearFragment)
                           : fogged   ? kFoggedFragment
                                      : kClearFragment;
    program_ = gl::MakeProgram(vertex, fragment, error);
    if (!program_) return;
    if (textured) {
        uTexture_ = gl::UniformLocation(program_, "uTexture");
        uUpsideDown_ = gl::UniformLocation(program_, "uUpsideDown");
    }
    uTowardLight_ = gl::UniformLocation(program_, "uTowardLight");
    uAmbient_ = gl::UniformLocation(program_, "uAmbient");
    uLightColor_ = gl::UniformLocation(program_, "uLightColor");
    uBlink_ = gl::UniformLocation(program_, "uBlink");
    uGlow_ = gl::UniformLocation(program_, "uGlow");
    uFog_ = gl::UniformLocation(program_, "uFog");
    uFogColor_ = gl::UniformLocation(program_, "uFogColor");
    if (spots) {
        uSpotPos_ = gl::UniformLocation(program_, "uSpotPos");
        uSpotDir_ = gl::UniformLocation(program_, "uSpotDir");
        uSpotColor_ = gl::UniformLocation(program_, "uSpotColor");
        uSpotCount_ = gl::UniformLocation(program_, "uSpotCount");
        uSpotGain_ = gl::UniformLocation(program_, "uSpotGain");
        uEye_ = gl::UniformLocation(program_, "uEye");
        uInverseViewProjection_ = gl::UniformLocation(program_, "uInverseViewProjection");
    }
}

void MeshProgram::Use(const SceneLighting& lighting, Vec3 eye) const {
    glUseProgram(program_.id());
    if (uTexture_ >= 0) glUniform1i(uTexture_, 0);
    if (spots_) {
        float pos[16] = {}, dir[16] = {}, color[12] = {};
        const int count = std::min(lighting.spotCount, SceneLighting::kMaxSpots);
        for (int i = 0; i < count; ++i) {
            const SceneLighting::Spot& spot = lighting.spots[i];
            const float p[4] = {spot.position.x, spot.position.y, spot.position.z, spot.range};
            const float d[4] = {spot.direction.x, spot.direction.y, spot.direction.z, spot.cosHalfAngle};
            const float c[3] = {spot.color.x, spot.color.y, spot.color.z};
            std::copy(p, p + 4, pos + 4 * i);
            std::copy(d, d + 4, dir + 4 * i);
            std::copy(c, c + 3, color + 3 * i);
        }
        glUniform4fv(uSpotPos_, SceneLighting::kMaxSpots, pos);
        glUniform4fv(uSpotDir_, SceneLighting::kMaxSpots, dir);
        glUniform3fv(uSpotColor_, SceneLighting::kMaxSpots, color);
        glUniform1i(uSpotCount_, count);
        glUniform3f(uEye_, eye.x, eye.y, eye.z);
    }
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
    if (uSpotGain_ >= 0) glUniform1f(uSpotGain_, lit ? 1.0f : material == Material::Black ? 0.08f : 0.0f);
}

}  // namespace ms

namespace ms {

void MeshProgram::SetTexture(unsigned texture, bool upsideDown) const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (uUpsideDown_ >= 0) glUniform1f(uUpsideDown_, upsideDown ? 1.0f : 0.0f);
}

void MeshProgram::SetInverseViewProjection(const float* columnMajor) const {
    if (uInverseViewProjection_ >= 0) glUniformMatrix4fv(uInverseViewProjection_, 1, GL_FALSE, columnMajor);
}

}  // namespace ms
