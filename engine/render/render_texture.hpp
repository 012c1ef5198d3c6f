#pragma once
// A texture that cameras draw into (Camera::targetTexture) and materials show
// (MeshRenderer::reflectionTexture): a colour image with a depth buffer. Its
// GPU objects are made by the renderer the first time it draws into it; game
// code only makes, sizes and drops it.
#include <string>

#include "engine/render/gl_resources.hpp"

namespace ms {

class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits, std::string name);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const int width, height, depthBits;
    const std::string name;
    bool isPowerOfTwo = false;

    // Makes the GPU objects if need be and binds them as the framebuffer; false with `error` set when they cannot be made.
    bool Bind(std::string& error);
    // The colour texture, 0 until the first Bind.
    unsigned texture() const { return texture_.id(); }
    int drawCount() const { return drawCount_; }  // draws into it so far
    void CountDraw() { ++drawCount_; }

private:
    gl::Handle texture_, framebuffer_, depth_;
    bool failed_ = false;
    int drawCount_ = 0;
};

}  // namespace ms
