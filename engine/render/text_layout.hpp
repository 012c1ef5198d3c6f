#pragma once
// Places the glyphs of a UTF-8 text in a box: lines break at '\n' and, when a
// line is wider than the box, between words; each line is aligned left,
// centred or right, and the block of lines is centred vertically.
#include <string_view>
#include <vector>

#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class FontAtlas;

struct PlacedGlyph {
    float x0, y0, x1, y1;  // screen pixels
    float u0, v0, u1, v1;  // atlas
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    // Where a caret after the last character stands.
    float caretX = 0, caretTop = 0, caretBottom = 0;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
};

TextLayout LayoutText(FontAtlas& font, std::string_view utf8, const ScreenRect& box, float pixelSize, TextAlign align);

}  // namespace ms
