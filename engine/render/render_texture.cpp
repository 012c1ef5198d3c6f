/*
 * Makes a colour texture, and a depth buffer if asked for, on the first Bind, and then only
 * rebinds the framebuffer.
 */
#include "engine/render/render_texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

namespace ms {

// Sizes below 1 are raised to 1, so the storage and the aspect ratio never see a zero.
RenderTexture::RenderTexture(int width_, int height_, int depthBits_, std::string name_)
    : width(std::max(width_, 1)), height(std::max(height_, 1)), depthBits(depthBits_), name(std::move(name_)) {}

bool RenderTexture::Bind(std::string& error) {
    // One failure is final: later calls do not try to build the objects again.
    if (failed_) return false;
    if (!framebuffer_) {
        texture_ = gl::MakeTexture();
        glBindTexture(GL_TEXTURE_2D, texture_.id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The texture has no mipmaps, and GL's default minifying filter would need them to sample
        // it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        framebuffer_ = gl::MakeFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
        // 0 bits means no depth buffer, 1 to 16 give a 16-bit one and anything above, such as 24,
        // a 24-bit one.
        if (depthBits > 0) {
            depth_ = gl::MakeRenderbuffer();
            glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
            glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width,
                                  height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "render texture \"" + name + "\" cannot be drawn into";
            failed_ = true;
            framebuffer_.Reset();
            depth_.Reset();
            texture_.Reset();
            return false;
        }
        // The new framebuffer is still bound from being built.
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    return true;
}

}  // namespace ms
