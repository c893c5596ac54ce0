// The two shader programs: the one that draws everything, and the antialiasing copy.
#pragma once

#include "platform/render/gl.h"

namespace platform {

namespace attribute {
constexpr GLuint position = 0;
constexpr GLuint uv = 1;
constexpr GLuint colour = 2;
}  // namespace attribute

/// Both take "u_toClip": the scale and the shift that turn pixels into clip space.
struct Shaders {
    /// Throws with the driver's words when a shader does not compile.
    explicit Shaders(const Gl& gl);

    GLuint plain;
    /// Also takes "u_texel", the size of one texel, and "u_strength", the most texels that it blurs along.
    GLuint sha_fxaa;
};

}  // namespace platform
