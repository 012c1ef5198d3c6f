#pragma once
// The renderer's 2D batcher behind Overlay and the UI pass: triangles in
// screen pixels, drawn as if in the order they came. Each kind of quad (flat,
// circle, glyph, sprite) has its own small shader, and a quad joins the last
// batch of its kind, texture and clip unless something drawn since overlaps
// it, so a typical HUD takes one draw per kind.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl_resources.hpp"
#include "engine/render/image_fill.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/shape_split.hpp"

namespace ms {

class FontAtlas;
class Log;
class SpriteCache;
struct TextLayout;

class OverlayBatch : public Overlay {
public:
    OverlayBatch(FontAtlas& font, SpriteCache& sprites, std::string& error);
    ~OverlayBatch() override;
    bool ok() const {
        for (const auto& p : programs_)
            if (!p.program) return false;
        return true;
    }

    void Begin(int width, int height, Log& log);
    void End();  // draws everything
    int drawCalls() const { return drawCalls_; }
    // Marks the screen under the opaque flat shapes given since Begin as
    // nearer than anything (depth only), so a scene drawn next skips the
    // pixels they will cover. Leaves the viewport at the full screen.
    void MaskOpaque();

    // The clip rectangle for what follows (none: the whole screen).
    void SetClip(const std::optional<ScreenRect>& clip);
    // An image: flat colour, "round" (a circle) or a sprite, showing `fill` of it.
    void DrawImage(const ScreenRect& rect, std::string_view sprite, Rgba color, FillMethod method, float amount);
    TextLayout Layout(const ScreenRect& rect, std::string_view utf8, float pixelSize, TextAlign align);

    // Overlay
    ScreenSize screen() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void FillRect(const ScreenRect& rect, Rgba color) override;
    void FillCircle(const ScreenRect& rect, Rgba color) override;
    void DrawSprite(const ScreenRect& rect, std::string_view sprite, Rgba tint) override;
    void DrawText(const ScreenRect& rect, std::string_view utf8, float pixelSize, Rgba color,
                  TextAlign align) override;
    float TextWidth(std::string_view utf8, float pixelSize) override;

private:
    // kOpaque: flat and wholly opaque, drawn without blending (the software
    // renderer then also drops whatever lay under a shape in the tiles it fills).
    enum Mode { kSprite = 0, kGlyph = 1, kFlat = 2, kCircle = 3, kRounded = 4, kOpaque = 5 };
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float shapeX = 0, shapeY = 0, shapeRadius = 0;  // a rounded shape's, see its shader
    };
    struct Box {
        float x0, y0, x1, y1;
    };
    struct Batch {
        Mode mode = kFlat;
        unsigned texture = 0;
        std::optional<ScreenRect> clip;
        std::vector<Vertex> vertices;
        std::vector<Box> boxes;  // of what it holds, to tell what a later quad may pass
    };
    struct Program {
        gl::Handle program;
        int uScreen = -1, uTexture = -1;
    };

    // The batch the next shape of this kind, covering `box`, goes into.
    Batch& BatchFor(Mode mode, unsigned texture, const Box& box);
    void Triangles(const ScreenRect& rect, const std::vector<FillPoint>& points, Rgba color, Mode mode,
                   unsigned texture = 0);
    void DrawBatches();

    FontAtlas* font_;
    SpriteCache* sprites_;
    Log* log_ = nullptr;
    std::array<Program, 5> programs_;  // by Mode, kOpaque using kFlat's
    Program mask_;
    gl::Handle maskArray_, maskBuffer_;
    std::vector<float> opaque_;  // two triangles (x, y) per opaque shape
    std::vector<FillPoint> fill_;  // the points of the image being drawn
    ShapeSplit split_;             // the rounded shape or circle being drawn
    std::vector<Vertex> upload_;   // the frame's batches, one after another
    gl::Handle vertexArray_, buffer_;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;  // batches_ in use this frame (the rest keep their storage)
    std::optional<ScreenRect> clip_;
    int width_ = 1, height_ = 1, drawCalls_ = 0;
};

}  // namespace ms
