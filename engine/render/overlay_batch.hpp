#pragma once
// The renderer's 2D batcher behind Overlay and the UI pass: triangles in
// screen pixels collected into one vertex stream and drawn in order, a new
// draw only when the texture or the clip rectangle changes.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl_resources.hpp"
#include "engine/render/image_fill.hpp"
#include "engine/render/overlay.hpp"

namespace ms {

class FontAtlas;
class Log;
class SpriteCache;
struct TextLayout;

class OverlayBatch : public Overlay {
public:
    OverlayBatch(FontAtlas& font, SpriteCache& sprites, std::string& error);
    ~OverlayBatch() override;
    bool ok() const { return static_cast<bool>(program_); }

    void Begin(int width, int height, Log& log);
    void End();  // draws what is left
    int drawCalls() const { return drawCalls_; }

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
    enum Mode { kSprite = 0, kGlyph = 1, kFlat = 2, kCircle = 3 };
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float mode;
    };
    void UseTexture(unsigned texture);
    void Triangles(const ScreenRect& rect, const std::vector<FillPoint>& points, Rgba color, Mode mode);
    void Flush();

    FontAtlas* font_;
    SpriteCache* sprites_;
    Log* log_ = nullptr;
    gl::Handle program_, vertexArray_, buffer_;
    int uScreen_ = -1, uTexture_ = -1;
    std::vector<Vertex> vertices_;
    unsigned texture_ = 0;  // of the pending vertices; 0 while they sample none
    std::optional<ScreenRect> clip_;
    int width_ = 1, height_ = 1, drawCalls_ = 0;
};

}  // namespace ms
