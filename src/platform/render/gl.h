// The GL functions that we call: those that GLES 2 and GL 2.1 (with framebuffer objects) share.
#pragma once

#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

// clang-format off
#define QUORVEL_GL_FUNCTIONS(F) \
    F(AttachShader) F(BindAttribLocation) F(BindBuffer) F(BindFramebuffer) F(BindTexture) F(BlendFunc) \
    F(BufferData) F(Clear) F(ClearColor) F(CompileShader) F(CreateProgram) F(CreateShader) F(DeleteTextures) \
    F(Disable) F(DrawArrays) F(Enable) F(EnableVertexAttribArray) F(FramebufferTexture2D) F(GenBuffers) \
    F(GenFramebuffers) F(GenTextures) F(GetProgramiv) F(GetShaderInfoLog) F(GetShaderiv) F(GetUniformLocation) \
    F(LinkProgram) F(ReadPixels) F(Scissor) F(ShaderSource) F(TexImage2D) F(TexParameteri) F(TexSubImage2D) \
    F(Uniform1f) F(Uniform2f) F(Uniform4f) F(UseProgram) F(VertexAttribPointer) F(Viewport)
// clang-format on

namespace platform {

struct Gl {
    /// Looks the functions up in the current context; throws when one is missing.
    Gl();

// NOLINTNEXTLINE(bugprone-macro-parentheses): a declared name cannot stand in brackets
#define QUORVEL_GL_DECLARE(name) decltype(&gl##name) name;
    QUORVEL_GL_FUNCTIONS(QUORVEL_GL_DECLARE)
#undef QUORVEL_GL_DECLARE
};

/// Owns a texture that is filtered smoothly.
class GlTexture {
public:
    GlTexture(const Gl& gl, int width, int height);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() { gl_.DeleteTextures(1, &id_); }

    GLuint id() const { return id_; }

private:
    const Gl& gl_;
    GLuint id_ = 0;
};

}  // namespace platform
