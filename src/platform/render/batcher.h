// Turns draw lists into one mesh with as few batches as their order allows. It needs no GPU.
#pragma once

#include "platform/render/atlas.h"
#include "platform/render/mesh.h"

namespace platform {

class Batcher {
public:
    explicit Batcher(Atlas& atlas) : atlas_(atlas) {}

    /// The background, the room through each view, and the GUI layer, all inside `area`.
    void add(const runtime::Frame& frame, const runtime::Rect& area);
    /// Lays the `source` part of what the list draws over the pixels of `area`.
    void add(const runtime::DrawList& list, const runtime::Rect& source, const runtime::Rect& area);
    void fill(const runtime::Rect& area, const runtime::Paint& paint);

    const Mesh& mesh() const { return mesh_; }

private:
    void draw(const runtime::BoxCommand& command);
    void draw(const runtime::PathCommand& command);
    void draw(const runtime::SpriteCommand& command);
    void draw(const runtime::TextCommand& command);
    void draw(const runtime::SurfaceCommand& command);

    /// `corner` gives the vertex for a corner of the box and the texture coordinate there.
    void addPicture(const runtime::Rect& box, const runtime::Rect& uv, auto corner);
    /// Goes on with the open batch where that is possible.
    void use(const Texture& texture, double antialiasStrength = 0);
    runtime::Size inPixels(runtime::Size size) const;

    Atlas& atlas_;
    Mesh mesh_;
    runtime::Mapping toPixels_;
    runtime::Rect clip_;
    runtime::Blend blend_ = runtime::Blend::normal;
};

}  // namespace platform
