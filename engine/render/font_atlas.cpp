/*
 * Turns a code point and a pixel size into a packed bitmap and the numbers that place it. GlyphFor
 * looks in the glyph map first; on a miss FaceFor picks the font, stb_truetype rasterises into a
 * CPU copy of the atlas, and that block goes to the texture. A glyph that finds no room marks the
 * state full, and BeginFrame then empties the atlas, so it belongs before a frame's text is laid
 * out. Metrics and kerning values come from the main font.
 */
#include "engine/render/font_atlas.hpp"

#include <GLES3/gl3.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/render/gl_resources.hpp"

namespace ms {

namespace {

// stb_truetype keeps pointers into the file's bytes instead of copying them, so `file` must stay
// unchanged for as long as `info` is used.
struct Face {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
};

bool LoadFace(const std::filesystem::path& path, Face& face) {
    std::ifstream in(path, std::ios::binary);
    if (in) face.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = face.file.empty() ? -1 : stbtt_GetFontOffsetForIndex(face.file.data(), 0);
    return offset >= 0 && stbtt_InitFont(&face.info, face.file.data(), offset);
}

}  // namespace

struct FontAtlas::State {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    std::vector<std::unique_ptr<Face>> fallbacks;
    bool loaded = false;
    gl::Handle texture;
    std::vector<unsigned char> pixels;  // CPU copy of the atlas
    int penX = 1, penY = 1, rowHeight = 0;
    bool full = false;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    Glyph skipped;  // the last glyph that did not fit, handed out until the restart
    // Kerning in font units by code point pair: every frame lays its text out
    // again, and the font's tables cost a search per lookup.
    std::unordered_map<std::uint64_t, int> kerns;
    static constexpr std::size_t kMaxKerns = 1 << 16;

    // The size takes the low 16 bits and must lie within 0..65535, or it would spill into the code
    // point: 'A' (0x41) at 16 pixels gives 0x410010.
    static std::uint64_t Key(char32_t cp, int size) { return (static_cast<std::uint64_t>(cp) << 16) | static_cast<std::uint64_t>(size); }

    // Leaves the texture bound, which the constructor relies on when it sets the filters.
    // References from GlyphFor end here; kernings stay, since they do not depend on the atlas.
    void Clear() {
        std::fill(pixels.begin(), pixels.end(), 0);
        glyphs.clear();
        penX = penY = 1;
        rowHeight = 0;
        full = false;
        glBindTexture(GL_TEXTURE_2D, texture.id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    }

    // A free spot for a w x h bitmap with a one-pixel gap, or false.
    bool Place(int w, int h, int& x, int& y) {
        if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return false;
        // With the pen at x 1000, a bitmap 30 wide would need 1031 columns and so moves down.
        // Below a 12-pixel-high row at y 1 the next starts at 14 (1 + 12 + 1).
        if (penX + w + 1 > kAtlasSize) {
            penX = 1;
            penY += rowHeight + 1;
            rowHeight = 0;
        }
        if (penY + h + 1 > kAtlasSize) return false;
        x = penX;
        y = penY;
        penX += w + 1;
        rowHeight = std::max(rowHeight, h);
        return true;
    }
};

std::vector<std::filesystem::path> FontAtlas::FallbacksIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".ttf") files.push_back(entry.path());
    // Directory order is unspecified and FaceFor takes the first match, so sorting keeps the
    // choice of font the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

FontAtlas::FontAtlas(const std::filesystem::path& fontFile, std::string& error,
                     const std::vector<std::filesystem::path>& fallbacks)
    : state_(std::make_unique<State>()) {
    std::ifstream in(fontFile, std::ios::binary);
    if (in) state_->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = state_->file.empty() ? -1 : stbtt_GetFontOffsetForIndex(state_->file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&state_->info, state_->file.data(), offset)) {
        error = "cannot read the font " + fontFile.string() + " (package fonts-dejavu-core); text is not drawn";
        return;
    }
    state_->loaded = true;
    for (const auto& path : fallbacks) {
        auto face = std::make_unique<Face>();
        // A broken fallback only costs its characters (they draw as missing-glyph boxes).
        if (LoadFace(path, *face)) state_->fallbacks.push_back(std::move(face));
        else if (error.empty()) error = "cannot read the font " + path.string() + "; its characters show as boxes";
    }
    state_->texture = gl::MakeTexture();
    state_->pixels.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    state_->Clear();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::ok() const { return state_->loaded; }

// 12.5 becomes 13, 2 becomes 4 and 300 becomes 256.
int FontAtlas::PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 4, 256); }

FontMetrics FontAtlas::Metrics(int pixelSize) const {
    if (!ok()) return {0, 0, 0};
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&state_->info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&state_->info, static_cast<float>(pixelSize));
    // Descent is negative, so subtracting it adds. Ascent 1900, descent -500 and no gap at 24
    // pixels scale by 0.01 to 19, -5 and a line height of 24.
    return {ascent * scale, descent * scale, (ascent - descent + gap) * scale};
}

const Glyph& FontAtlas::GlyphFor(char32_t codePoint, int pixelSize) {
    State& s = *state_;
    static const Glyph kNone{};
    if (!s.loaded) return kNone;
    const auto key = State::Key(codePoint, pixelSize);
    if (auto found = s.glyphs.find(key); found != s.glyphs.end()) return found->second;

    // A code point no font has draws the main font's own missing-glyph box (glyph 0).
    const int face = FaceFor(codePoint);
    const stbtt_fontinfo& info = face == 0 ? s.info : s.fallbacks[static_cast<std::size_t>(face - 1)]->info;
    // Fallbacks are drawn at the main font's em size, so that scripts with tall line metrics match its letters.
    const float mainScale = stbtt_ScaleForPixelHeight(&s.info, static_cast<float>(pixelSize));
    // The division gives the main font's em in pixels. With a main scale of 0.01 and 2048 units
    // per em that is 20.48 pixels, so a fallback of 1000 units per em is scaled by 0.02048.
    const float scale = face == 0 ? mainScale
                                  : stbtt_ScaleForMappingEmToPixels(
                                        &info, mainScale / stbtt_ScaleForMappingEmToPixels(&s.info, 1.0f));
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    g.advance = advance * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    int px = 0, py = 0;
    // Blanks such as a space have an empty box: they take no room and are cached with just their
    // advance, even when the atlas is full.
    if (w > 0 && h > 0 && !s.full && s.Place(w, h, px, py)) {
        unsigned char* at = &s.pixels[static_cast<std::size_t>(py) * kAtlasSize + px];
        stbtt_MakeGlyphBitmap(&info, at, w, h, kAtlasSize, scale, scale, index);
        std::vector<unsigned char> block(static_cast<std::size_t>(w) * h);
        for (int row = 0; row < h; ++row)
            std::copy_n(at + static_cast<std::size_t>(row) * kAtlasSize, w, &block[static_cast<std::size_t>(row) * w]);
        glBindTexture(GL_TEXTURE_2D, s.texture.id());
        // A row is w bytes without padding; the default alignment of 4 would misread widths that
        // are not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, px, py, w, h, GL_RED, GL_UNSIGNED_BYTE, block.data());
        g.left = static_cast<float>(x0);
        g.top = static_cast<float>(y0);
        g.width = static_cast<float>(w);
        g.height = static_cast<float>(h);
        const float inv = 1.0f / kAtlasSize;
        g.u0 = px * inv;
        g.v0 = py * inv;
        g.u1 = (px + w) * inv;
        g.v1 = (py + h) * inv;
        g.inAtlas = true;
    } else if (w > 0 && h > 0) {
        // Not kept: the glyph is tried again once the atlas has started over.
        s.full = true;
        // The advance is already set, so the text keeps its spacing. The next glyph that does not
        // fit overwrites this one, so a caller must not hold on to the reference.
        s.skipped = g;
        return s.skipped;
    }
    return s.glyphs.emplace(key, g).first->second;
}

// Glyph index 0 means that a font lacks the character. A result of 0 covers both the main font and
// no font at all; fallback i is returned as i + 1, which GlyphFor undoes.
int FontAtlas::FaceFor(char32_t codePoint) const {
    const State& s = *state_;
    if (!s.loaded || stbtt_FindGlyphIndex(&s.info, static_cast<int>(codePoint)) != 0) return 0;
    for (std::size_t i = 0; i < s.fallbacks.size(); ++i)
        if (stbtt_FindGlyphIndex(&s.fallbacks[i]->info, static_cast<int>(codePoint)) != 0) return static_cast<int>(i + 1);
    return 0;
}

float FontAtlas::Kerning(char32_t left, char32_t right, int pixelSize) const {
    if (!ok()) return 0;
    State& s = *state_;
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | static_cast<std::uint64_t>(right);
    auto found = s.kerns.find(key);
    if (found == s.kerns.end()) {
        if (s.kerns.size() >= State::kMaxKerns) s.kerns.clear();
        // The main font's table says nothing about glyphs drawn from another font, so a pair
        // touching a fallback counts as 0.
        const int units = FaceFor(left) != 0 || FaceFor(right) != 0
                              ? 0
                              : stbtt_GetCodepointKernAdvance(&s.info, static_cast<int>(left), static_cast<int>(right));
        found = s.kerns.emplace(key, units).first;
    }
    if (found->second == 0) return 0;
    // Font units do not depend on the size, so one entry serves all pixel sizes: -100 units at a
    // scale of 0.01 is -1 pixel.
    return static_cast<float>(found->second) * stbtt_ScaleForPixelHeight(&s.info, static_cast<float>(pixelSize));
}

unsigned FontAtlas::texture() const { return state_->texture.id(); }

// Waiting for a new frame matters: a restart midway would reuse places in the atlas whose
// coordinates were already handed out.
void FontAtlas::BeginFrame() {
    if (state_->loaded && state_->full) state_->Clear();
}

}  // namespace ms
