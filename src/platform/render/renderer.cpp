/*
 * Draws a frame with GL, either to the window or into an image. Both ways start with beginFrame(),
 * gather everything into a mesh through a Batcher and hand that to render(), which uploads new
 * atlas pixels, prepares the textures and draws batch by batch. A surface in a batch is painted
 * into its own texture by the same render(), called from within. The atlas, its page textures and
 * the offscreen textures carry over from frame to frame.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/batcher.h"

namespace platform {

using runtime::Rect;
using runtime::Size;

namespace {

int whole(double pixels) {
    return static_cast<int>(pixels);
}
float single(double value) {
    return static_cast<float>(value);
}

}  // namespace

Renderer::Offscreen::Offscreen(const Gl& gl, const SurfaceView& shown)
    : view(shown), texture(gl, whole(shown.pixels.width), whole(shown.pixels.height)) {}

Renderer::Renderer() {
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.GenFramebuffers(1, &framebuffer_);
    // Blending stays on for good; setState() only changes its factors.
    gl_.Enable(GL_BLEND);
}

void Renderer::show(const runtime::Frame& frame, Size window, const runtime::DrawList& overlay,
                    Size overlaySize) {
    beginFrame();
    Batcher batcher(atlas_);
    batcher.add(frame, runtime::letterboxed(frame.stage.surface, window));
    batcher.add(overlay, Rect::ofSize(overlaySize), Rect::ofSize(window));
    render(batcher.mesh(), window, nullptr);
}

Image Renderer::photograph(const runtime::Frame& frame, const runtime::DrawList& overlay) {
    beginFrame();
    Image image(whole(frame.stage.surface.width), whole(frame.stage.surface.height));
    const Size size{1.0 * image.width, 1.0 * image.height};
    const GlTexture film(gl_, image.width, image.height);
    Batcher batcher(atlas_);
    batcher.add(frame, Rect::ofSize(size));
    batcher.add(overlay, Rect::ofSize(size), Rect::ofSize(size));
    render(batcher.mesh(), size, &film);
    // The film is still bound, as render() binds its own target after any nested ones. Its first
    // row is the top one, so the image needs no flipping.
    gl_.ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Blending can leave alpha below full, so the photograph is made opaque.
    for (Pixel& pixel : image.pixels) pixel[3] = 255;
    return image;
}

void Renderer::beginFrame() {
    // Drops the surfaces that the previous frame did not show. The marks are cleared only
    // afterwards, for this frame to set again.
    std::erase_if(offscreens_, [](const Offscreen& offscreen) { return !offscreen.inUse; });
    for (Offscreen& offscreen : offscreens_) offscreen.inUse = false;
    if (atlas_.isOvergrown()) {
        // The atlas and its textures go together, because a page's number is its index in both.
        // This is done only before a frame's meshes are built, as these hold page numbers.
        atlas_ = {};
        pages_.clear();
    }
}

void Renderer::render(const Mesh& mesh, Size size, const GlTexture* target) {
    // Runs in nested calls too, since painting a surface may enter new glyphs or pictures.
    uploadAtlas();
    // Surfaces are rendered first, because that takes the framebuffer and the vertex buffer.
    std::vector<GLuint> textures;
    textures.reserve(mesh.batches.size());
    for (const Batch& batch : mesh.batches) textures.push_back(textureOf(batch.texture));

    bindTarget(size, target);
    uploadVertices(mesh);
    for (size_t i = 0; i < mesh.batches.size(); ++i) {
        const size_t first = mesh.batches[i].firstVertex;
        const size_t end =
            i + 1 < mesh.batches.size() ? mesh.batches[i + 1].firstVertex : mesh.vertices.size();
        setState(mesh.batches[i], size, target == nullptr);
        gl_.BindTexture(GL_TEXTURE_2D, textures[i]);
        gl_.DrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
    }
}

void Renderer::uploadAtlas() {
    // Pages are created in the atlas's order and before the uploads, which look them up by number.
    while (pages_.size() < atlas_.pages().size()) {
        const Size size = atlas_.pages()[pages_.size()];
        pages_.emplace_back(gl_, whole(size.width), whole(size.height));
    }
    for (const auto& [page, x, y, image] : atlas_.takeUploads()) {
        gl_.BindTexture(GL_TEXTURE_2D, pages_[page].id());
        gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                          image.pixels.data());
    }
}

void Renderer::bindTarget(Size size, const GlTexture* target) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, target ? framebuffer_ : 0);
    // One framebuffer serves all textures, so the target is attached anew each time.
    if (target)
        gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->id(), 0);
    gl_.Viewport(0, 0, whole(size.width), whole(size.height));
    // The scissor test would confine the clearing to the last batch's clip.
    gl_.Disable(GL_SCISSOR_TEST);
    // An offscreen target starts transparent, the window opaque black.
    gl_.ClearColor(0, 0, 0, target ? 0 : 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    gl_.Enable(GL_SCISSOR_TEST);
}

void Renderer::uploadVertices(const Mesh& mesh) {
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                   mesh.vertices.data(), GL_STREAM_DRAW);
    const auto describe = [this](GLuint index, GLint count, GLenum type, size_t offset) {
        gl_.EnableVertexAttribArray(index);
        // Colour bytes are normalised, so that 255 reaches the shader as 1; positions and texture
        // coordinates are passed unchanged.
        gl_.VertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                // GL takes the place in the bound buffer as a pointer.
                                // NOLINTNEXTLINE(performance-no-int-to-ptr)
                                reinterpret_cast<const void*>(offset));
    };
    describe(attribute::position, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(attribute::uv, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(attribute::colour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

// A window's rows count from the bottom; our textures keep their top row first.
void Renderer::setState(const Batch& batch, Size size, bool toWindow) {
    const GLuint program = batch.antialiasStrength > 0 ? shaders_.sha_fxaa : shaders_.plain;
    const auto uniform = [&](const char* name) { return gl_.GetUniformLocation(program, name); };
    const double down = toWindow ? -1 : 1;
    gl_.UseProgram(program);
    // A scale and an offset for each axis. In a window 600 high, y is scaled by -2/600 and moved
    // by 1: row 0 lands at 1, the top, and row 600 at -1. For a texture the signs are reversed.
    gl_.Uniform4f(uniform("u_toClip"), single(2 / size.width), single(2 * down / size.height), -1,
                  single(-down));
    if (batch.antialiasStrength > 0) {
        // Only surface commands ask for antialiasing, so the batch is sure to hold a SurfaceView.
        const Size texels = std::get<SurfaceView>(batch.texture).pixels;
        gl_.Uniform2f(uniform("u_texel"), single(1 / texels.width), single(1 / texels.height));
        gl_.Uniform1f(uniform("u_strength"), single(batch.antialiasStrength));
    }

    const Rect& clip = batch.clip;
    // The batcher has rounded the clip, so the casts lose nothing from it. In a window 600 high, a
    // clip from 100 to 300 starts at 300 from the bottom.
    gl_.Scissor(whole(clip.x), whole(toWindow ? size.height - clip.bottom() : clip.y), whole(clip.width),
                whole(clip.height));
    if (batch.subtract) {
        // What is there is multiplied by one minus the source: 0.8 under 0.25 becomes 0.6.
        gl_.BlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    } else {
        // The source is premultiplied, so it is added as it is. An alpha of 0 then leaves all of
        // what lies below, which is how additive blending works here.
        gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

GLuint Renderer::textureOf(const Texture& texture) {
    if (const int* page = std::get_if<int>(&texture)) return pages_[*page].id();
    if (const auto* view = std::get_if<SurfaceView>(&texture)) return rendered(*view).id();
    // The batch has no textured vertices, so no texture is bound.
    return 0;
}

const GlTexture& Renderer::rendered(const SurfaceView& view) {
    // Paintings are compared by address, so one object is taken to keep its contents. A new source
    // or pixel size also calls for a new texture.
    const auto kept = std::ranges::find(offscreens_, view, &Offscreen::view);
    if (kept != offscreens_.end()) {
        kept->inUse = true;
        return kept->texture;
    }
    // The reference has to stay valid while render() runs, as surfaces inside this painting add
    // further entries.
    const GlTexture& texture = offscreens_.emplace_back(gl_, view).texture;
    Batcher batcher(atlas_);
    batcher.fill(Rect::ofSize(view.pixels), view.painting->ground);
    batcher.add(view.painting->commands, view.source, Rect::ofSize(view.pixels));
    render(batcher.mesh(), view.pixels, &texture);
    return texture;
}

}  // namespace platform
