/*
 * Collects 2D shapes and text as triangles during a frame and draws them in a few GL calls. Begin
 * resets the frame, the drawing methods turn shapes into vertices through Triangles or DrawText,
 * and BatchFor picks the batch they go into; nothing reaches the screen until End calls
 * DrawBatches. Triangles also records opaque areas in opaque_, which MaskOpaque can write to the
 * depth buffer once the shapes are given and before the scene is drawn. The clip set by SetClip is
 * copied into each batch, so it affects later shapes only.
 */
#include "engine/render/overlay_batch.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.hpp"
#include "engine/render/font_atlas.hpp"
#include "engine/render/shape_split.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/text_layout.hpp"

namespace ms {

namespace {

// Every quad has one colour, so it goes flat: software rendering would
// otherwise interpolate its four channels at every pixel.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vShape;
void main() {
    vUv = aPositionUv.zw;
    vColor = aColor;
    vShape = aShape;
    vec2 ndc = aPositionUv.xy / uScreen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// One per kind of quad, each doing only its own work: software rendering
// pays for every instruction of a shader on every pixel.
constexpr const char* kFragmentShaders[5] = {
    // sprite: the texel, tinted
    R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)",
    // glyph: the atlas's red channel as coverage
    R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r); }
)",
    // flat
    R"(#version 300 es
precision mediump float;
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)",
    // circle: the disc inside the quad, its edge smoothed over a pixel; vShape
    // holds 2 / width and 2 / height, the change of vUv * 2 across a pixel,
    // for the distance's change across one (what fwidth would tell, without
    // the derivatives that cost software rendering most of the pixel)
    R"(#version 300 es
precision highp float;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vShape;
out vec4 fragColor;
void main() {
    vec2 p = vUv * 2.0 - 1.0;
    float d = length(p);
    vec2 slope = abs(p) / max(d, 1e-4) * vShape.xy;
    float w = max(slope.x + slope.y, 1e-4);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(1.0 - w, 1.0, d)));
}
)",
    // rounded: the quad with its corners rounded, in its own pixels: vUv is the
    // offset from its centre, vShape its half size less the corner radius, and the radius
    R"(#version 300 es
precision highp float;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vShape;
out vec4 fragColor;
void main() {
    vec2 q = abs(vUv) - vShape.xy;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(-0.75, 0.75, d)));
}
)"};

// The opaque shapes at the near plane, for the depth test only.
constexpr const char* kMaskVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
void main() {
    vec2 ndc = aPosition / uScreen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, -1.0, 1.0);
}
)";

// MaskOpaque turns colour writes off while this runs, so the value written here does not reach the
// screen.
constexpr const char* kMaskFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

// One shared set of points for a full rectangle. Triangles recognises it by its address, so a
// caller that passes a copy still draws correctly but loses the entry in opaque_.
const std::vector<FillPoint>& WholeRect() {
    static const std::vector<FillPoint> whole = FillTriangles(FillMethod::Horizontal, 1);
    return whole;
}

// Compares the edges exactly, without a tolerance; two absent clips count as the same.
bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

}  // namespace

// The font and sprite cache are borrowed and must outlive the batch. A GL context has to be
// current here, since the programs, vertex arrays and buffers are made at once.
OverlayBatch::OverlayBatch(FontAtlas& font, SpriteCache& sprites, std::string& error)
    : font_(&font), sprites_(&sprites) {
    for (int mode = 0; mode < 5; ++mode) {
        Program& p = programs_[static_cast<std::size_t>(mode)];
        p.program = gl::MakeProgram(kVertexShader, kFragmentShaders[mode], error);
        // Leaves the remaining programs empty, so ok() is false and both MaskOpaque and
        // DrawBatches return before they draw.
        if (!p.program) return;
        p.uScreen = gl::UniformLocation(p.program, "uScreen");
        // The flat, circle and rounded shaders declare no sampler; DrawBatches binds a texture
        // only where this location is 0 or more.
        p.uTexture = gl::UniformLocation(p.program, "uTexture");
    }
    mask_.program = gl::MakeProgram(kMaskVertexShader, kMaskFragmentShader, error);
    if (!mask_.program) return;
    mask_.uScreen = gl::UniformLocation(mask_.program, "uScreen");
    vertexArray_ = gl::MakeVertexArray();
    buffer_ = gl::MakeBuffer();
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glEnableVertexAttribArray(0);
    // The pointer call ties the attribute to the buffer bound at that moment, so each buffer is
    // bound before its array is described. The first attribute takes x, y, u and v together, which
    // therefore have to stay adjacent in Vertex.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, shapeX)));
    maskArray_ = gl::MakeVertexArray();
    maskBuffer_ = gl::MakeBuffer();
    glBindVertexArray(maskArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, maskBuffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

OverlayBatch::~OverlayBatch() = default;

void OverlayBatch::Begin(int width, int height, Log& log) {
    // At least one pixel each way, because the vertex shaders divide by the screen size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // Kept for DrawImage to hand to the sprite cache, so the log has to live as long as images are
    // drawn.
    log_ = &log;
    drawCalls_ = 0;
    // Resets the count but keeps the batches, so their vertex and box storage is reused from frame
    // to frame.
    used_ = 0;
    opaque_.clear();
    clip_.reset();
    font_->BeginFrame();
}

void OverlayBatch::End() {
    DrawBatches();
    used_ = 0;
    // The last batch may have left its clip on, which would cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

void OverlayBatch::SetClip(const std::optional<ScreenRect>& clip) { clip_ = clip; }

// Finds or opens the batch for a shape. Joining an older batch draws the shape before the batches
// in between, which looks the same only if it overlaps none of their boxes. With a panel, then a
// label, then a second panel, the second joins the first if it misses the label, and otherwise
// gets a batch of its own. The reference holds until the next call, as adding a batch may move
// them all.
OverlayBatch::Batch& OverlayBatch::BatchFor(Mode mode, unsigned texture, const Box& box) {
    auto overlaps = [&](const Box& o) { return o.x0 < box.x1 && box.x0 < o.x1 && o.y0 < box.y1 && box.y0 < o.y1; };
    // Back through the batches: join the first one of the same kind, unless a
    // batch in between holds something this would have to be drawn over.
    for (std::size_t i = used_; i-- > 0;) {
        Batch& b = batches_[i];
        // Tested before the overlap, since shapes within one batch keep their order and may cover
        // each other.
        if (b.mode == mode && b.texture == texture && SameClip(b.clip, clip_)) {
            b.boxes.push_back(box);
            return b;
        }
        if (std::any_of(b.boxes.begin(), b.boxes.end(), overlaps)) break;
    }
    // Takes over a slot left from an earlier frame where there is one; every field is set anew
    // because the slot still holds old contents.
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[used_++];
    b.mode = mode;
    b.texture = texture;
    b.clip = clip_;
    b.vertices.clear();
    b.boxes.assign(1, box);
    return b;
}

// Places points given as fractions of `rect` on the screen and appends them to a batch. Fully
// opaque flat shapes also go into opaque_ when their area is known: a whole rectangle, or the
// inside of a split shape.
void OverlayBatch::Triangles(const ScreenRect& rect, const std::vector<FillPoint>& points, Rgba color, Mode mode,
                             unsigned texture) {
    if (color.a <= 0 || points.empty()) return;
    Box box{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    if (mode == kFlat && color.a >= 1 && &points == &WholeRect() && rect.width > 0 && rect.height > 0) {
        // Only the part within the clip is masked; beyond it the shape is not drawn, and a masked
        // scene would leave a hole there.
        Box shown = box;
        if (clip_)
            shown = {std::max(box.x0, clip_->x), std::max(box.y0, clip_->y), std::min(box.x1, clip_->x + clip_->width),
                     std::min(box.y1, clip_->y + clip_->height)};
        if (shown.x0 < shown.x1 && shown.y0 < shown.y1)
            opaque_.insert(opaque_.end(), {shown.x0, shown.y0, shown.x1, shown.y0, shown.x1, shown.y1,
                                           shown.x0, shown.y0, shown.x1, shown.y1, shown.x0, shown.y1});
    } else if (mode == kFlat && color.a >= 1 && &points == &split_.inside &&
               (!clip_ || (clip_->x <= box.x0 && clip_->y <= box.y0 && clip_->x + clip_->width >= box.x1 &&
                           clip_->y + clip_->height >= box.y1))) {
        // The inside of a whole rounded shape or circle, wholly within the clip.
        for (const FillPoint& p : points) opaque_.insert(opaque_.end(), {rect.x + p.u * rect.width, rect.y + p.v * rect.height});
    }
    // Changed after the mask tests, which look for kFlat. From here on opaque shapes batch apart
    // from translucent ones and are drawn without blending.
    if (mode == kFlat && color.a >= 1) mode = kOpaque;
    Batch& batch = BatchFor(mode, texture, box);
    if (mode == kRounded) {
        // The shader measures in pixels from the centre. For a 200 by 40 shape with radius 10 the
        // last three values are 90, 10 and 10; the middle of the right side is at offset (100, 0),
        // which gives distance 0 and so half coverage.
        const float w = rect.width, h = rect.height, radius = RoundedRadius(w, h);
        for (const FillPoint& p : points)
            batch.vertices.push_back({rect.x + p.u * w, rect.y + p.v * h, (p.u - 0.5f) * w, (p.v - 0.5f) * h, color.r,
                                      color.g, color.b, color.a, w / 2 - radius, h / 2 - radius, radius});
        return;
    }
    // A circle 100 pixels wide gets 0.02, so along its horizontal axis the edge fades over the
    // last 0.02 of the radius. Circles come here through DrawImage, which has turned away empty
    // rectangles, so the division is by more than zero.
    const float shapeX = mode == kCircle ? 2 / rect.width : 0, shapeY = mode == kCircle ? 2 / rect.height : 0;
    for (const FillPoint& p : points)
        batch.vertices.push_back({rect.x + p.u * rect.width, rect.y + p.v * rect.height, p.u, p.v, color.r, color.g,
                                  color.b, color.a, shapeX, shapeY});
}

// Picks how an image is drawn from its name. An `amount` below 1 builds a partial set of points in
// fill_.
void OverlayBatch::DrawImage(const ScreenRect& rect, std::string_view sprite, Rgba color, FillMethod method,
                             float amount) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // A whole image shares one set of points, which also tells an opaque flat one covers its rectangle.
    const bool whole = amount >= 1;
    if (!whole) FillTriangles(method, amount, fill_);
    const std::vector<FillPoint>& points = whole ? WholeRect() : fill_;
    if (points.empty()) return;
    if (sprite.empty()) return Triangles(rect, points, color, kFlat);
    const bool round = sprite == "round", rounded = sprite == "rounded";
    // A whole circle or rounded shape is split where possible, so the costlier edge shader runs on
    // the rim alone and the inside can be drawn flat. Partial fills, and shapes the split
    // declines, go through the edge shader entirely.
    if ((round || rounded) && whole && (round ? SplitCircle(rect.width, rect.height, split_)
                                              : SplitRounded(rect.width, rect.height, split_))) {
        Triangles(rect, split_.inside, color, kFlat);
        return Triangles(rect, split_.edge, color, round ? kCircle : kRounded);
    }
    if (round) return Triangles(rect, points, color, kCircle);
    if (rounded) return Triangles(rect, points, color, kRounded);
    // Without a log, as before the first Begin, no sprite is looked up and the image falls back to
    // flat colour, as it does when the lookup finds nothing.
    const SpriteTexture* texture = log_ ? sprites_->Get(sprite, *log_) : nullptr;
    if (!texture) return Triangles(rect, points, color, kFlat);
    Triangles(rect, points, color, kSprite, texture->texture.id());
}

// Passes the shared points themselves, so an opaque rectangle is eligible for the mask.
void OverlayBatch::FillRect(const ScreenRect& rect, Rgba color) { Triangles(rect, WholeRect(), color, kFlat); }

void OverlayBatch::FillCircle(const ScreenRect& rect, Rgba color) {
    DrawImage(rect, "round", color, FillMethod::Horizontal, 1);
}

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
    // The union of the glyph boxes rather than `rect`, so text that spills out still counts as
    // overlapping and blank space does not hold back later shapes. It starts from the first glyph
    // because a box at zero would stretch to the screen corner.
    Box bounds{layout.glyphs.front().x0, layout.glyphs.front().y0, layout.glyphs.front().x1, layout.glyphs.front().y1};
    for (const PlacedGlyph& g : layout.glyphs)
        bounds = {std::min(bounds.x0, g.x0), std::min(bounds.y0, g.y0), std::max(bounds.x1, g.x1),
                  std::max(bounds.y1, g.y1)};
    Batch& batch = BatchFor(kGlyph, font_->texture(), bounds);
    for (const PlacedGlyph& g : layout.glyphs) {
        const Vertex corners[4] = {
            {g.x0, g.y0, g.u0, g.v0, color.r, color.g, color.b, color.a},
            {g.x1, g.y0, g.u1, g.v0, color.r, color.g, color.b, color.a},
            {g.x1, g.y1, g.u1, g.v1, color.r, color.g, color.b, color.a},
            {g.x0, g.y1, g.u0, g.v1, color.r, color.g, color.b, color.a},
        };
        // Two triangles share the diagonal from the top left to the bottom right. The shape values
        // stay at their defaults, which the glyph shader does not read.
        batch.vertices.insert(batch.vertices.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
}

// Measures with the same layout as DrawText but adds nothing to a batch.
float OverlayBatch::TextWidth(std::string_view utf8, float pixelSize) {
    return Layout({0, 0, 0, 0}, utf8, pixelSize, TextAlign::Left).width;
}

void OverlayBatch::MaskOpaque() {
    // Comes before the early return, so the viewport is set even when there is nothing to mask.
    glViewport(0, 0, width_, height_);
    if (opaque_.empty() || !ok()) return;
    glUseProgram(mask_.program.id());
    glUniform2f(mask_.uScreen, static_cast<float>(width_), static_cast<float>(height_));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // GL writes no depth while the depth test is off, so it is enabled with a comparison that
    // passes everywhere. A depth clear after this call would wipe the mask.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glBindVertexArray(maskArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, maskBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(opaque_.size() * sizeof(float)), opaque_.data(),
                 GL_STREAM_DRAW);
    // Two floats make a vertex: a rectangle's 12 floats are 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(opaque_.size() / 2));
    glBindVertexArray(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // With this comparison a scene fragment cannot come nearer than the near plane, so masked
    // pixels are rejected. The depth test stays on for the scene.
    glDepthFunc(GL_LESS);
}

void OverlayBatch::DrawBatches() {
    if (used_ == 0 || !ok()) return;
    // The shapes lie at depth 0 in clip space, behind the mask's near plane, so a depth test would
    // reject the very shapes that were masked.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Separate alpha factors keep an opaque target opaque: alpha 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width_, height_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    // Every batch in one upload, each drawn from its own range.
    upload_.clear();
    for (std::size_t i = 0; i < used_; ++i) upload_.insert(upload_.end(), batches_[i].vertices.begin(), batches_[i].vertices.end());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Vertex)), upload_.data(), GL_STREAM_DRAW);
    // Start of the current batch in the upload, which follows the same order: batches of 6 and 30
    // vertices start at 0 and 6. A skipped empty batch adds nothing, so the ranges stay in step.
    GLint first = 0;
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& b = batches_[i];
        if (b.vertices.empty()) continue;
        // There are five programs for six modes; indexing with kOpaque would run past the array.
        const Program& p = programs_[static_cast<std::size_t>(b.mode == kOpaque ? kFlat : b.mode)];
        if (b.mode == kOpaque)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        glUseProgram(p.program.id());
        // Uniforms belong to a program, so the size is set after each switch.
        glUniform2f(p.uScreen, static_cast<float>(width_), static_cast<float>(height_));
        if (p.uTexture >= 0) {
            glUniform1i(p.uTexture, 0);
            glBindTexture(GL_TEXTURE_2D, b.texture);
        }
        if (b.clip) {
            // Scissor boxes count from the bottom of the framebuffer.
            const int x = static_cast<int>(b.clip->x), w = static_cast<int>(b.clip->width);
            const int h = static_cast<int>(b.clip->height);
            // On a screen 720 high, a clip at y 20 with height 40 starts at 720 - 20 - 40 = 660
            // from the bottom.
            const int y = height_ - static_cast<int>(b.clip->y) - h;
            glEnable(GL_SCISSOR_TEST);
            // GL rejects a negative scissor size and would keep the previous box, so the size
            // stops at zero.
            glScissor(x, y, std::max(w, 0), std::max(h, 0));
        } else {
            // Otherwise the clip of the batch before would still apply.
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(b.vertices.size()));
        first += static_cast<GLint>(b.vertices.size());
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth writes are back on for later passes and depth clears; the depth test stays off.
    glDepthMask(GL_TRUE);
}

}  // namespace ms
