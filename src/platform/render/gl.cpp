/*
 * Fetches the GL functions by name and creates textures. A GL context must be current before
 * either is constructed.
 */
#include "platform/render/gl.h"

#include <SDL_video.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

template <typename Function>
void lookUp(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    if (!function) throw std::runtime_error(std::string("the graphics driver lacks ") + name);
}

}  // namespace

Gl::Gl() {
#define QUORVEL_GL_LOOK_UP(name) lookUp(name, "gl" #name);
    QUORVEL_GL_FUNCTIONS(QUORVEL_GL_LOOK_UP)
}

GlTexture::GlTexture(const Gl& gl, int width, int height) : gl_(gl) {
    gl.GenTextures(1, &id_);
    gl.BindTexture(GL_TEXTURE_2D, id_);
    // The null pointer reserves storage only; the contents are undefined until something is
    // uploaded or rendered.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and there are none.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace platform
