#pragma once
// A TrueType font rasterised on demand into one texture: each (code point,
// pixel size) glyph is drawn once and packed into rows of the atlas. When the
// atlas is full it starts over at the next frame; glyphs that did not fit are
// skipped for the current one. A character the main font lacks is drawn from
// the first fallback font that has it (the content's fonts/*.ttf: scripts
// such as CJK, Devanagari and Thai, cut down to the characters in use).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ms {

struct Glyph {
    // Bitmap placement relative to the pen on the baseline, in pixels (y down).
    float left = 0, top = 0, width = 0, height = 0;
    float advance = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the atlas
    bool inAtlas = false;                  // false for blanks and glyphs that did not fit
};

struct FontMetrics {
    float ascent, descent, lineHeight;  // pixels; descent is negative
};

class FontAtlas {
public:
    static constexpr int kAtlasSize = 1024;

    // Needs a current OpenGL context. A file that cannot be read gives a font
    // that is not ok(): text is then skipped, with `error` set once.
    FontAtlas(const std::filesystem::path& fontFile, std::string& error,
              const std::vector<std::filesystem::path>& fallbacks = {});
    // The .ttf files of a folder in name order (none when there is no such folder).
    static std::vector<std::filesystem::path> FallbacksIn(const std::filesystem::path& folder);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool ok() const;
    // Pixel sizes are rounded and kept within 4..256.
    static int PixelSize(float size);
    FontMetrics Metrics(int pixelSize) const;
    const Glyph& GlyphFor(char32_t codePoint, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    // Which font draws the code point: 0 the main font, i the i-th fallback that loaded.
    int FaceFor(char32_t codePoint) const;
    unsigned texture() const;  // GL_R8 coverage
    // Starts over if the atlas ran full during the last frame.
    void BeginFrame();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ms
