#pragma once
// Owners of OpenGL ES objects. Handles are plain unsigned ids (GLuint) so this
// header needs no GL include; each owner deletes its object when it goes.
// They must live and die while the context that made them is current.
#include <string>
#include <string_view>

namespace ms::gl {

class Handle {
public:
    using Deleter = void (*)(unsigned);
    Handle() = default;
    Handle(unsigned id, Deleter deleter) : id_(id), deleter_(deleter) {}
    Handle(Handle&& o) noexcept : id_(o.id_), deleter_(o.deleter_) { o.id_ = 0; }
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = o.id_;
            deleter_ = o.deleter_;
            o.id_ = 0;
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Reset(); }

    unsigned id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ && deleter_) deleter_(id_);
        id_ = 0;
    }

private:
    unsigned id_ = 0;
    Deleter deleter_ = nullptr;
};

Handle MakeBuffer();
Handle MakeVertexArray();
Handle MakeTexture();
Handle MakeFramebuffer();
Handle MakeRenderbuffer();

// Compiles and links a GLSL ES 3.00 program; an empty handle with `error` set on failure.
Handle MakeProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
int UniformLocation(const Handle& program, const char* name);

}  // namespace ms::gl
