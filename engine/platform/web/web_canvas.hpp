#pragma once
// The page's canvas with its WebGL 2 context. Its drawing buffer follows the
// canvas's size on the page times the device pixel ratio, so the picture is
// sharp on phones; screen pixels below are drawing-buffer pixels.
#include <string>

#include "engine/ui/layout.hpp"

namespace ms {

class WebCanvas {
public:
    // The CSS selector of the canvas the page gives the game.
    static constexpr const char* kSelector = "#canvas";

    WebCanvas();
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // False when the browser gave no WebGL 2 context (see error()).
    bool ok() const { return context_ > 0; }
    const std::string& error() const { return error_; }

    // Resizes the drawing buffer when the page's layout or zoom changed.
    void FollowPageSize();
    ScreenSize size() const { return size_; }
    // Drawing-buffer pixels per CSS pixel (event coordinates are CSS pixels).
    float pixelsPerCssPixel() const { return pixelsPerCss_; }

private:
    int context_ = 0;
    std::string error_;
    ScreenSize size_{0, 0};  // not sized yet
    float pixelsPerCss_ = 1;
};

}  // namespace ms
