/*
 * Creates the WebGL 2 context on the page's canvas and keeps the drawing buffer at the canvas's
 * displayed size in device pixels. If the context fails, the constructor stores a message and
 * leaves the size at 0 by 0.
 */
#include "engine/platform/web/web_canvas.hpp"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ms {

WebCanvas::WebCanvas() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = true;
    attributes.antialias = true;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kSelector, &attributes);
    if (context <= 0) {
        error_ = "This browser cannot show the game: it offers no WebGL 2 (error " + std::to_string(context) +
                 "). An up-to-date Chrome, Firefox or Safari with hardware acceleration on shows it.";
        return;
    }
    context_ = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);
    FollowPageSize();
}

WebCanvas::~WebCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebCanvas::FollowPageSize() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.25);
    // A canvas of 390 by 844 CSS pixels at ratio 3 gets a buffer of 1170 by 2532. The minimum of 1
    // keeps a collapsed canvas from giving an empty buffer.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    pixelsPerCss_ = static_cast<float>(ratio);
    // Setting a canvas's size clears it even when the numbers are the same, so an unchanged size
    // stops here. The ratio is stored before this check because it can change while the rounded
    // size does not.
    if (width == static_cast<int>(size_.width) && height == static_cast<int>(size_.height)) return;
    emscripten_set_canvas_element_size(kSelector, width, height);
    size_ = {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace ms
