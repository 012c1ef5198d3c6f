/*
 * Turns text into positioned glyph quads and a caret position. LayoutText decodes the text and
 * puts it in visual order, cuts it at line breaks, lets Wrap break wide paragraphs at spaces, then
 * places each line with the font's advances and kerning. Width measures with the same advances and
 * kerning as the placing loop, and the two must stay in step or alignment and wrapping drift from
 * what is drawn.
 */
#include "engine/render/text_layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/font_atlas.hpp"
#include "engine/render/utf8.hpp"
#include "engine/render/visual_order.hpp"

namespace ms {

namespace {

float Width(FontAtlas& font, std::u32string_view line, int size) {
    float w = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        w += font.GlyphFor(line[i], size).advance;
        if (i + 1 < line.size()) w += font.Kerning(line[i], line[i + 1], size);
    }
    return w;
}

// Greedy word wrap of one paragraph; a single word wider than the box stays whole.
void Wrap(FontAtlas& font, std::u32string_view paragraph, float maxWidth, int size, std::vector<std::u32string>& lines) {
    // A box without a positive width turns wrapping off. A paragraph that fits is kept as it is,
    // spaces included.
    if (maxWidth <= 0 || Width(font, paragraph, size) <= maxWidth) {
        lines.emplace_back(paragraph);
        return;
    }
    std::u32string line;
    std::size_t i = 0;
    // The <= lets a trailing space produce one last empty word, so that the space is kept on the
    // line.
    while (i <= paragraph.size()) {
        std::size_t end = paragraph.find(U' ', i);
        if (end == std::u32string_view::npos) end = paragraph.size();
        std::u32string_view word = paragraph.substr(i, end - i);
        std::u32string candidate = line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
        // If only "one two" of "one two three" fits, the third candidate is too wide: "one two" is
        // pushed and "three" starts the next line. An empty line takes any word, so the loop never
        // pushes an empty line ahead of a long word.
        if (!line.empty() && Width(font, candidate, size) > maxWidth) {
            lines.push_back(line);
            line = std::u32string(word);
        } else {
            line = std::move(candidate);
        }
        i = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

TextLayout LayoutText(FontAtlas& font, std::string_view utf8, const ScreenRect& box, float pixelSize, TextAlign align) {
    TextLayout layout;
    if (!font.ok()) return layout;
    const int size = FontAtlas::PixelSize(pixelSize);
    const FontMetrics metrics = font.Metrics(size);
    const std::u32string text = VisualOrder(DecodeUtf8(utf8));

    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(U'\n', start);
        // Empty text still gives one empty line, and "a\n" gives two, so the caret has a line to
        // stand on.
        std::u32string_view paragraph(text.data() + start, (end == std::u32string::npos ? text.size() : end) - start);
        Wrap(font, paragraph, box.width, size, lines);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }

    const float blockHeight = metrics.lineHeight * static_cast<float>(lines.size());
    layout.height = blockHeight;
    // Three lines of 20 pixels in a box 100 high at y 10 start at 10 + (100 - 60) / 2 = 30. A
    // block taller than the box sticks out equally above and below.
    const float top = std::round(box.y + (box.height - blockHeight) * 0.5f);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::u32string& line = lines[n];
        const float lineWidth = Width(font, line, size);
        layout.width = std::max(layout.width, lineWidth);
        float pen = box.x;
        if (align == TextAlign::Center) pen = box.x + (box.width - lineWidth) * 0.5f;
        if (align == TextAlign::Right) pen = box.x + box.width - lineWidth;
        pen = std::round(pen);
        const float lineTop = top + metrics.lineHeight * static_cast<float>(n);
        const float baseline = std::round(lineTop + metrics.ascent);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph& g = font.GlyphFor(line[i], size);
            if (g.inAtlas) {
                // Only the drawn position is rounded; the pen keeps its fraction, so rounding
                // errors do not add up along the line.
                const float x = std::round(pen + g.left), y = baseline + g.top;
                layout.glyphs.push_back({x, y, x + g.width, y + g.height, g.u0, g.v0, g.u1, g.v1});
            }
            // A glyph outside the atlas places no quad but still moves the pen.
            pen += g.advance;
            if (i + 1 < line.size()) pen += font.Kerning(line[i], line[i + 1], size);
        }
        // Overwritten for each line, so the end of the last line is what remains.
        layout.caretX = pen;
        layout.caretTop = lineTop;
        layout.caretBottom = lineTop + metrics.ascent - metrics.descent;
    }
    return layout;
}

}  // namespace ms
