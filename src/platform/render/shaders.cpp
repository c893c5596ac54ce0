/*
 * Builds two GL programs while a Shaders is constructed. Both go through link, which compiles the
 * same vertex shader again for each program and pairs it with one fragment shader. A failed
 * compile or link throws, so a Shaders that exists holds two linked programs.
 */
#include "platform/render/shaders.h"

#include <array>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// compile puts this before every source, so the varyings that the vertex shader writes and the
// fragment shaders read are declared once and cannot differ.
constexpr const char* shared = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#elif defined(GL_ES)
precision mediump float;
#endif
varying vec2 v_uv;
varying vec4 v_colour;
)";

// A scale of 0.01 with a shift of -1 takes x = 150 to 0.5 in clip space.
constexpr const char* vertexShader = R"(
uniform vec4 u_toClip;
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_colour;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    gl_Position = vec4(a_position * u_toClip.xy + u_toClip.zw, 0.0, 1.0);
})";

// A u below -0.5 means no texture: white replaces the sample, and the vertex colour passes
// unchanged. Coordinates from 0 to 1 stay well clear of that limit.
constexpr const char* plainShader = R"(
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_colour * (v_uv.x < -0.5 ? vec4(1.0) : texture2D(u_texture, v_uv));
})";

// Finds the direction of an edge from the brightness around a pixel, and blurs along it, never across.
constexpr const char* antialiasingShader = R"(
uniform sampler2D u_texture;
uniform vec2 u_texel;
uniform float u_strength;
vec4 at(vec2 offset) { return texture2D(u_texture, v_uv + offset * u_texel); }
float brightness(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec4 centre = at(vec2(0.0));
    float upLeft = brightness(at(vec2(-0.5, -0.5)));
    float upRight = brightness(at(vec2(0.5, -0.5)));
    float downLeft = brightness(at(vec2(-0.5, 0.5)));
    float downRight = brightness(at(vec2(0.5, 0.5)));
    vec2 along = vec2(downLeft + downRight - upLeft - upRight, upLeft + downLeft - upRight - downRight);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.25), -u_strength, u_strength) / 6.0;
    gl_FragColor = v_colour * (centre + at(along) + at(-along)) / 3.0;
})";

GLuint compile(const Gl& gl, GLenum kind, const char* source) {
    const GLuint shader = gl.CreateShader(kind);
    const std::array sources{shared, source};
    // GL joins the two strings into one source; without lengths, each must end in a null.
    gl.ShaderSource(shader, sources.size(), sources.data(), nullptr);
    gl.CompileShader(shader);

    GLint compiled = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    std::array<char, 512> log{};
    gl.GetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

GLuint link(const Gl& gl, const char* fragmentShader) {
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, compile(gl, GL_VERTEX_SHADER, vertexShader));
    gl.AttachShader(program, compile(gl, GL_FRAGMENT_SHADER, fragmentShader));
    // Bindings take effect only at the next link, so they come before it. Both programs then read
    // vertices from the same slots.
    gl.BindAttribLocation(program, attribute::position, "a_position");
    gl.BindAttribLocation(program, attribute::uv, "a_uv");
    gl.BindAttribLocation(program, attribute::colour, "a_colour");
    gl.LinkProgram(program);

    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the shaders do not link");
    return program;
}

}  // namespace

Shaders::Shaders(const Gl& gl) : plain(link(gl, plainShader)), sha_fxaa(link(gl, antialiasingShader)) {}

}  // namespace platform
