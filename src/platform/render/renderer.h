// Shows recorded frames on the GPU. It lives inside one GL context, which must be current.
#pragma once

#include <deque>
#include <list>

#include "platform/render/atlas.h"
#include "platform/render/mesh.h"
#include "platform/render/shaders.h"

namespace platform {

class Renderer {
public:
    Renderer();

    /// Draws the frame letterboxed into the window's pixels, and the overlay over all of them.
    void show(const runtime::Frame& frame, runtime::Size window, const runtime::DrawList& overlay,
              runtime::Size overlaySize);
    /// The frame at one pixel to the unit, and the overlay over it in the same units.
    Image photograph(const runtime::Frame& frame, const runtime::DrawList& overlay = {});

private:
    /// The pixels of a surface, kept for as long as every frame shows it.
    struct Offscreen {
        Offscreen(const Gl& gl, const SurfaceView& shown);

        SurfaceView view;
        GlTexture texture;
        bool inUse = true;
    };

    void beginFrame();
    /// Without a target, into the window.
    void render(const Mesh& mesh, runtime::Size size, const GlTexture* target);
    void uploadAtlas();
    void bindTarget(runtime::Size size, const GlTexture* target);
    void uploadVertices(const Mesh& mesh);
    void setState(const Batch& batch, runtime::Size size, bool toWindow);
    GLuint textureOf(const Texture& texture);
    const GlTexture& rendered(const SurfaceView& view);

    Gl gl_;
    Shaders shaders_{gl_};
    GLuint vertexBuffer_ = 0;
    GLuint framebuffer_ = 0;
    Atlas atlas_;
    std::deque<GlTexture> pages_;
    std::list<Offscreen> offscreens_;
};

}  // namespace platform
