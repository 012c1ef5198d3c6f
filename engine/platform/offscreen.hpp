#pragma once
// Rendering without any display: an OpenGL ES 3.0 context on Mesa's
// surfaceless EGL platform, drawing into a framebuffer object of a fixed size.
// Tests, benchmarks and `mechshift --offscreen` use it.
#include <memory>
#include <string>

#include "engine/render/readback.hpp"

namespace ms {

class OffscreenContext {
public:
    // A current context with its framebuffer bound, or null with `error` set.
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Makes the context current and binds its framebuffer.
    void MakeCurrent();
    RgbaImage Read();
    // Waits until every drawing command so far has run (benchmarks time whole frames).
    void Finish();
    // Ends a drawn frame, as a window's swap would: its commands go to the
    // driver now, and the frame before it is waited for, so the driver frees
    // what those held and memory stays flat however long the run.
    void EndFrame();

private:
    struct Egl;
    OffscreenContext();
    std::unique_ptr<Egl> egl_;
    int width_ = 0, height_ = 0;
};

}  // namespace ms
