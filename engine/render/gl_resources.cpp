/*
 * Makes OpenGL ES objects and wraps each id in a Handle with the matching delete call. MakeProgram
 * compiles both shaders through Compile, then links them; a compile or link failure fills `error`
 * and returns an empty handle, and the handles made so far clean up on the way out.
 */
#include "engine/render/gl_resources.hpp"

#include <GLES3/gl3.h>

#include <vector>

namespace ms::gl {

namespace {

Handle Compile(GLenum stage, std::string_view source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero, so the length is passed along.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    // Owned before the status check, so the failure path deletes the shader too.
    Handle owned(shader, [](unsigned id) { glDeleteShader(id); });
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return owned;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // The extra zero keeps the text terminated, and the buffer non-empty when the driver reports a
    // length of 0.
    std::vector<char> log(static_cast<std::size_t>(logLength) + 1, '\0');
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    return {};
}

}  // namespace

Handle MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return {id, [](unsigned i) { glDeleteBuffers(1, &i); }};
}

Handle MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return {id, [](unsigned i) { glDeleteVertexArrays(1, &i); }};
}

Handle MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return {id, [](unsigned i) { glDeleteTextures(1, &i); }};
}

Handle MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return {id, [](unsigned i) { glDeleteFramebuffers(1, &i); }};
}

Handle MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return {id, [](unsigned i) { glDeleteRenderbuffers(1, &i); }};
}

Handle MakeProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
    Handle vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return {};
    Handle fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) return {};
    GLuint program = glCreateProgram();
    Handle owned(program, [](unsigned id) { glDeleteProgram(id); });
    glAttachShader(program, vs.id());
    glAttachShader(program, fs.id());
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // The shader handles delete their shaders on return; GL keeps an attached shader until the
    // program goes.
    if (ok == GL_TRUE) return owned;
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    std::vector<char> log(static_cast<std::size_t>(logLength) + 1, '\0');
    glGetProgramInfoLog(program, logLength, nullptr, log.data());
    error = std::string("link: ") + log.data();
    return {};
}

// Gives -1 when the program has no active uniform of that name; glUniform calls ignore that
// location.
int UniformLocation(const Handle& program, const char* name) { return glGetUniformLocation(program.id(), name); }

}  // namespace ms::gl
