#pragma once
// 2D drawing over the scene for OnGUI behaviours, in screen pixels with
// (0, 0) at the top-left corner. During the overlay pass
//
//   void OnGUI() override {
//       if (Overlay* o = Overlay::Current(game())) {
//           o->FillRect({20, 20, 200, 40}, {0, 0, 0, 0.5f});
//           o->DrawText({20, 20, 200, 40}, "Ready", 24, {1, 1, 1, 1}, TextAlign::Left);
//       }
//   }
//
// Outside the pass, and in headless runs, Current is null.
#include <string_view>

#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class Game;

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

class Overlay {
public:
    virtual ~Overlay() = default;

    static Overlay* Current(Game& game);
    // The renderer sets itself for its overlay pass, then clears it.
    static void SetCurrent(Game& game, Overlay* overlay);

    virtual ScreenSize screen() const = 0;
    virtual void FillRect(const ScreenRect& rect, Rgba color) = 0;
    // The ellipse inside the rectangle.
    virtual void FillCircle(const ScreenRect& rect, Rgba color) = 0;
    // An image of the content folder (see SpriteCache), tinted; flat colour if it cannot be loaded.
    virtual void DrawSprite(const ScreenRect& rect, std::string_view sprite, Rgba tint) = 0;
    // `pixelSize` is in screen pixels; lines wrap within the rectangle's width.
    virtual void DrawText(const ScreenRect& rect, std::string_view utf8, float pixelSize, Rgba color,
                          TextAlign align) = 0;
    virtual float TextWidth(std::string_view utf8, float pixelSize) = 0;
};

}  // namespace ms
