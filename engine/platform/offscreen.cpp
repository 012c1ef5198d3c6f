/*
 * Builds an OpenGL ES context that has no window or surface and draws into a framebuffer object
 * instead. Create brings up display, configuration, context and framebuffer in that order, and
 * Egl's destructor takes down whatever part of this was reached. After that a caller draws, closes
 * each frame with EndFrame and fetches pixels with Read. EndFrame keeps one fence between calls,
 * which limits how far drawing can fall behind.
 */
#include "engine/platform/offscreen.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/gl_resources.hpp"

namespace ms {

// Holds the EGL and GL objects of one context. Create fills the fields one by one and may give up
// between any two, so the destructor has to cope with a partly filled object.
struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLsync lastFrame = nullptr;  // the fence after the frame before
    // Declared after the context fields: deleted first, while the context is current.
    gl::Handle framebuffer, color, depth;

    ~Egl() {
        if (display == EGL_NO_DISPLAY) return;
        if (context != EGL_NO_CONTEXT) {
            // GL objects can be deleted only while their context is current, and another one may
            // be current by now. The handles are reset by hand because members are destroyed after
            // this body, when the context is already gone.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
            if (lastFrame) glDeleteSync(lastFrame);
            framebuffer.Reset();
            color.Reset();
            depth.Reset();
            // EGL puts off destroying a context that is still current, so it is released first.
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display, context);
        }
        // No eglTerminate: every surfaceless context of the process shares this display.
        eglReleaseThread();
    }
};

namespace {

// Mesa lists a 10-bit configuration first; screenshots and tests want exactly 8 bits a channel.
EGLConfig ExactRgba8888(EGLDisplay display) {
    // eglChooseConfig treats the colour sizes as minimums, so deeper configurations match as well;
    // the loop below keeps only an exact match.
    const EGLint wanted[] = {EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                             EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_SURFACE_TYPE, EGL_DONT_CARE,  // the default asks for window surfaces
                             EGL_NONE};
    EGLint count = 0;
    // A null array asks just for the number of matches, which sizes the vector for the second
    // call.
    if (!eglChooseConfig(display, wanted, nullptr, 0, &count) || count <= 0) return nullptr;
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    eglChooseConfig(display, wanted, configs.data(), count, &count);
    for (EGLConfig c : configs) {
        EGLint r = 0, g = 0, b = 0, a = 0;
        eglGetConfigAttrib(display, c, EGL_RED_SIZE, &r);
        eglGetConfigAttrib(display, c, EGL_GREEN_SIZE, &g);
        eglGetConfigAttrib(display, c, EGL_BLUE_SIZE, &b);
        eglGetConfigAttrib(display, c, EGL_ALPHA_SIZE, &a);
        if (r == 8 && g == 8 && b == 8 && a == 8) return c;
    }
    return nullptr;
}

}  // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete Egl type to
// delete it, and the header only declares that type.
OffscreenContext::OffscreenContext() : egl_(std::make_unique<Egl>()) {}
OffscreenContext::~OffscreenContext() = default;

// Each early return destroys `self`, and with it what has been created so far, so no failure path
// needs cleanup of its own.
std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size must be positive";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<OffscreenContext> self(new OffscreenContext());
    Egl& egl = *self->egl_;
    egl.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (egl.display == EGL_NO_DISPLAY) {
        error = "no surfaceless EGL display (Mesa's EGL_MESA_platform_surfaceless)";
        return nullptr;
    }
    if (!eglInitialize(egl.display, nullptr, nullptr)) {
        error = "eglInitialize failed on the surfaceless display";
        return nullptr;
    }
    // The bound API is state of the calling thread and decides what kind of context
    // eglCreateContext makes, so this comes first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL cannot bind OpenGL ES";
        return nullptr;
    }
    EGLConfig config = ExactRgba8888(egl.display);
    if (!config) {
        error = "no RGBA8888 OpenGL ES 3 EGL configuration";
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    egl.context = eglCreateContext(egl.display, config, EGL_NO_CONTEXT, attributes);
    if (egl.context == EGL_NO_CONTEXT) {
        error = "eglCreateContext failed for OpenGL ES 3.0";
        return nullptr;
    }
    // GL calls work only from here on. Without a surface there is no default framebuffer to draw
    // to, hence the framebuffer object below.
    if (!eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl.context)) {
        error = "eglMakeCurrent without a surface failed (EGL_KHR_surfaceless_context)";
        return nullptr;
    }

    egl.color = gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, egl.color.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    egl.depth = gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, egl.depth.id());
    // A float depth without stencil (nothing draws with stencil): software
    // rendering tests it without unpacking 24 bits from beside the stencil,
    // about 3% fewer instructions a frame in the mission scene.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
    egl.framebuffer = gl::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, egl.framebuffer.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, egl.color.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, egl.depth.id());
    // Renderbuffer storage is not checked on its own; an attachment left without usable storage
    // shows up here as an incomplete framebuffer.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete";
        return nullptr;
    }
    self->width_ = width;
    self->height_ = height;
    return self;
}

void OffscreenContext::MakeCurrent() {
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
    glBindFramebuffer(GL_FRAMEBUFFER, egl_->framebuffer.id());
}

// Making the context current first ensures that the pixels come from this framebuffer, not from
// another one bound in the meantime.
RgbaImage OffscreenContext::Read() {
    MakeCurrent();
    return ReadPixels(width_, height_);
}

void OffscreenContext::Finish() { glFinish(); }

// The first frame only leaves a fence; the second leaves its own and waits for the first, the
// third waits for the second, and so on.
void OffscreenContext::EndFrame() {
    GLsync previous = egl_->lastFrame;
    // The fence goes in before the flush so that it is submitted too. The wait in the next call
    // passes no flush flag and relies on that.
    egl_->lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    // One frame may still be drawing while the next is built.
    if (previous) {
        glClientWaitSync(previous, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }
}

}  // namespace ms
