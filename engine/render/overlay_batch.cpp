#include "engine/render/overlay_batch.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/render/font_atlas.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/text_layout.hpp"

namespace ms {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
    vUv = aPositionUv.zw;
    vColor = aColor;
    vMode = int(aMode + 0.5);
    vec2 ndc = aPositionUv.xy / uScreen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// One texture fetch for every kind of quad and no branches: software
// rendering runs every side of a branch for each block of pixels.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    float d = length(vUv * 2.0 - 1.0);
    float w = max(fwidth(d), 1e-4);
    float circle = 1.0 - smoothstep(1.0 - w, 1.0, d);
    // sprite: the texel; glyph: its red channel as coverage; flat: nothing; circle: the disc.
    vec4 factor = vMode == 0 ? texel : vMode == 1 ? vec4(1.0, 1.0, 1.0, texel.r)
                : vMode == 2 ? vec4(1.0) : vec4(1.0, 1.0, 1.0, circle);
    fragColor = vColor * factor;
}
)";

const std::vector<FillPoint>& WholeRect() {
    static const std::vector<FillPoint> whole = FillTriangles(FillMethod::Horizontal, 1);
    return whole;
}

}  // namespace

OverlayBatch::OverlayBatch(FontAtlas& font, SpriteCache& sprites, std::string& error)
    : font_(&font), sprites_(&sprites) {
    program_ = gl::MakeProgram(kVertexShader, kFragmentShader, error);
    if (!program_) return;
    uScreen_ = gl::UniformLocation(program_, "uScreen");
    uTexture_ = gl::UniformLocation(program_, "uTexture");
    vertexArray_ = gl::MakeVertexArray();
    buffer_ = gl::MakeBuffer();
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
}

OverlayBatch::~OverlayBatch() = default;

void OverlayBatch::Begin(int width, int height, Log& log) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    log_ = &log;
    drawCalls_ = 0;
    vertices_.clear();
    texture_ = 0;
    clip_.reset();
    font_->BeginFrame();
}

void OverlayBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void OverlayBatch::SetClip(const std::optional<ScreenRect>& clip) {
    auto same = [](const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
    };
    if (same(clip, clip_)) return;
    Flush();
    clip_ = clip;
}

void OverlayBatch::UseTexture(unsigned texture) {
    if (texture_ != 0 && texture_ != texture) Flush();
    texture_ = texture;
}

void OverlayBatch::Triangles(const ScreenRect& rect, const std::vector<FillPoint>& points, Rgba color, Mode mode) {
    if (color.a <= 0) return;
    for (const FillPoint& p : points)
        vertices_.push_back({rect.x + p.u * rect.width, rect.y + p.v * rect.height, p.u, p.v, color.r, color.g,
                             color.b, color.a, static_cast<float>(mode)});
}

void OverlayBatch::DrawImage(const ScreenRect& rect, std::string_view sprite, Rgba color, FillMethod method,
                             float amount) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const std::vector<FillPoint> points = FillTriangles(method, amount);
    if (points.empty()) return;
    if (sprite.empty()) return Triangles(rect, points, color, kFlat);
    if (sprite == "round") return Triangles(rect, points, color, kCircle);
    const SpriteTexture* texture = log_ ? sprites_->Get(sprite, *log_) : nullptr;
    if (!texture) return Triangles(rect, points, color, kFlat);
    UseTexture(texture->texture.id());
    Triangles(rect, points, color, kSprite);
}

void OverlayBatch::FillRect(const ScreenRect& rect, Rgba color) { Triangles(rect, WholeRect(), color, kFlat); }

void OverlayBatch::FillCircle(const ScreenRect& rect, Rgba color) { Triangles(rect, WholeRect(), color, kCircle); }

void OverlayBatch::DrawSprite(const ScreenRect& rect, std::string_view sprite, Rgba tint) {
    DrawImage(rect, sprite, tint, FillMethod::Horizontal, 1);
}

TextLayout OverlayBatch::Layout(const ScreenRect& rect, std::string_view utf8, float pixelSize, TextAlign align) {
    return LayoutText(*font_, utf8, rect, pixelSize, align);
}

void OverlayBatch::DrawText(const ScreenRect& rect, std::string_view utf8, float pixelSize, Rgba color,
                            TextAlign align) {
    if (utf8.empty() || color.a <= 0 || !font_->ok()) return;
    const TextLayout layout = Layout(rect, utf8, pixelSize, align);
    if (layout.glyphs.empty()) return;
    UseTexture(font_->texture());
    for (const PlacedGlyph& g : layout.glyphs) {
        const Vertex corners[4] = {
            {g.x0, g.y0, g.u0, g.v0, color.r, color.g, color.b, color.a, kGlyph},
            {g.x1, g.y0, g.u1, g.v0, color.r, color.g, color.b, color.a, kGlyph},
            {g.x1, g.y1, g.u1, g.v1, color.r, color.g, color.b, color.a, kGlyph},
            {g.x0, g.y1, g.u0, g.v1, color.r, color.g, color.b, color.a, kGlyph},
        };
        vertices_.insert(vertices_.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
}

float OverlayBatch::TextWidth(std::string_view utf8, float pixelSize) {
    return Layout({0, 0, 0, 0}, utf8, pixelSize, TextAlign::Left).width;
}

void OverlayBatch::Flush() {
    if (vertices_.empty() || !ok()) {
        vertices_.clear();
        return;
    }
    glUseProgram(program_.id());
    glUniform2f(uScreen_, static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(uTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : font_->texture());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width_, height_);
    if (clip_) {
        // Scissor boxes count from the bottom of the framebuffer.
        const int x = static_cast<int>(clip_->x), w = static_cast<int>(clip_->width);
        const int h = static_cast<int>(clip_->height);
        const int y = height_ - static_cast<int>(clip_->y) - h;
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, std::max(w, 0), std::max(h, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    ++drawCalls_;
    vertices_.clear();
    texture_ = 0;
}

}  // namespace ms
