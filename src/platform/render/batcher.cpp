/*
 * Turns each draw command into coloured, textured triangles in pixels and appends them to one
 * mesh. Adding a list sets the mapping and the clip, and each command sets the blend; the draw
 * methods read all three. A draw method first skips what lies outside the clip, then asks the
 * atlas for any picture it needs, calls use() to settle the batch, and only then adds vertices.
 * Surfaces are merely referred to here, and it is the renderer that paints them.
 */
#include "platform/render/batcher.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shapes.h"
#include "runtime/draw/text_layout.h"
#include "runtime/draw/typeface.h"

namespace platform {

using runtime::Paint;
using runtime::Point;
using runtime::Rect;
using runtime::Size;

namespace {

Rect rounded(const Rect& rect) {
    // Rounds the edges and not the size, so that areas which meet still meet: 0 to 10.5 and 10.5
    // to 21 both get the edge 11.
    return Rect::fromCorners(std::round(rect.x), std::round(rect.y), std::round(rect.right()),
                             std::round(rect.bottom()));
}

}  // namespace

void Batcher::add(const runtime::Frame& frame, const Rect& area) {
    const Rect screen = Rect::ofSize(frame.stage.surface);
    fill(area, {frame.stage.background});
    for (const runtime::View& view : frame.stage.shownViews()) {
        // Carries the view's port from the game's surface to the same place within the area.
        add(frame.room, view.camera, runtime::Mapping::between(screen, area)(view.port));
    }
    add(frame.gui, screen, area);
}

void Batcher::add(const runtime::DrawList& list, const Rect& source, const Rect& area) {
    toPixels_ = runtime::Mapping::between(source, area);
    clip_ = rounded(area);
    for (const runtime::Command& command : list) {
        blend_ = command.blend;
        std::visit([this](const auto& what) { draw(what); }, command.what);
    }
}

void Batcher::fill(const Rect& area, const Paint& paint) {
    // With the same source and area, the mapping leaves the box where it is.
    add({{runtime::BoxCommand{area, {}, paint}, runtime::Blend::normal}}, area, area);
}

void Batcher::draw(const runtime::BoxCommand& command) {
    const Brush brush{command.paint, blend_, toPixels_(command.box)};
    const Size pen = inPixels({command.paint.outlineWidth, command.paint.outlineWidth});
    if (!brush.box.grown(pen.width + pen.height).overlaps(clip_)) return;

    // This must come before the shape is added, because a new batch begins at the current vertex
    // count.
    use({});
    if (command.paint.outlineWidth > 0) {
        stroke(mesh_, roundedPath(brush.box, inPixels(command.radius)), true, pen, brush);
    } else if (command.radius.width > 0 || command.paint.gradient == Paint::Gradient::radial) {
        // The brush gives a radial gradient's first colour at the centre alone. The four corners
        // of a plain rectangle would all get the end colour, so even a square-cornered box goes
        // this way.
        fillConvex(mesh_, roundedPath(brush.box, inPixels(command.radius)), brush);
    } else {
        fillRectangle(mesh_, brush);
    }
}

void Batcher::draw(const runtime::PathCommand& command) {
    Path path = command.points;
    // The points become pixels before the bounds are taken, so that the gradient's box and the
    // vertices share one set of coordinates.
    for (Point& point : path) point = toPixels_(point);
    const Brush brush{command.paint, blend_, runtime::bounds(path)};
    const Size pen = inPixels({command.paint.outlineWidth, command.paint.outlineWidth});
    if (!brush.box.grown(pen.width + pen.height).overlaps(clip_)) return;

    use({});
    if (command.paint.outlineWidth > 0) {
        stroke(mesh_, std::move(path), !command.open, pen, brush);
    } else {
        fillConvex(mesh_, std::move(path), brush);
    }
}

void Batcher::addPicture(const Rect& box, const Rect& uv, auto corner) {
    mesh_.addQuad(corner(box.topLeft(), uv.topLeft()),
                  corner(Point{box.right(), box.y}, Point{uv.right(), uv.y}),
                  corner(Point{box.right(), box.bottom()}, Point{uv.right(), uv.bottom()}),
                  corner(Point{box.x, box.bottom()}, Point{uv.x, uv.bottom()}));
}

void Batcher::draw(const runtime::SpriteCommand& command) {
    const runtime::SpriteOptions& options = command.options;
    const Rect shown = toPixels_(command.sprite.box(command.at, options.scale));
    // A turned sprite can leave its upright box, so the test is widened by more than the box's
    // diagonal.
    const double reach = options.angle == 0 ? 0 : shown.width + shown.height;
    if (shown.width <= 0 || shown.height <= 0 || !shown.grown(reach).overlaps(clip_)) return;

    const Atlas::Region region = atlas_.picture(command.sprite.name, shown.size());
    const Pixel tint = Brush{{options.tint, options.alpha}, blend_}.at({});
    use(region.page);
    addPicture(command.sprite.box({}), region.uv, [&](Point corner, Point uv) {
        // Scaling comes before the turn, so that it follows the sprite's own axes.
        const Point scaled = runtime::Mapping{options.scale}(corner);
        return Vertex(toPixels_(command.at + runtime::turned(scaled, options.angle)), tint, uv);
    });
}

void Batcher::draw(const runtime::TextCommand& command) {
    const runtime::Pen& pen = command.pen;
    const runtime::TextLayout layout(pen.font, command.text, command.options.wrap);
    const Size em =
        inPixels({pen.font.size * command.options.scale.x, pen.font.size * command.options.scale.y});
    // A glyph, such as a clef, may reach well outside its line.
    if (!toPixels_(layout.shownBox(command)).grown(2 * em.height).overlaps(clip_)) return;

    // The brush's box and the corners given to it are both from before the text is placed, so a
    // gradient spans the whole text and moves with it.
    const Brush brush{command.options.paint.value_or(Paint{pen.colour, pen.alpha}), blend_, layout.box(pen)};
    const auto vertex = [&](Point corner, Point uv) {
        return Vertex(toPixels_(runtime::placed(corner, command)), brush.at(corner), uv);
    };
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        for (const auto& [character, at] : layout.placedLine(line, pen)) {
            const Atlas::Glyph& glyph = atlas_.glyph(layout.face, character, em);
            // Glyphs of one text may lie on different pages, so the batch is settled for each of
            // them.
            use(glyph.region.page);
            addPicture(runtime::Mapping{pen.font.size, at}(glyph.box), glyph.region.uv, vertex);
        }
    }
}

void Batcher::draw(const runtime::SurfaceCommand& command) {
    constexpr double largestSide = 4096;
    const Rect to = rounded(toPixels_(command.to));
    if (to.width < 1 || to.height < 1 || !to.overlaps(clip_)) return;

    // A surface 5000 pixels wide is painted at 4096 and stretched over the full width.
    const Size pixels{std::min(to.width, largestSide), std::min(to.height, largestSide)};
    const Pixel tint = Brush{{.alpha = command.options.alpha}, blend_}.at({});
    use(SurfaceView{command.painting, sourceOf(command), pixels}, command.options.antialiasStrength);
    // The corners are in pixels already, so they skip the mapping.
    addPicture(to, {0, 0, 1, 1}, [&](Point corner, Point uv) { return Vertex(corner, tint, uv); });
}

void Batcher::use(const Texture& texture, double antialiasStrength) {
    const bool subtract = blend_ == runtime::Blend::subtract;
    // Only the last batch may be continued, or the drawing order would change. Shapes without a
    // texture fit into any batch whose other state matches, and a batch without one takes the
    // first texture that comes: box, page 0, box, page 0 make one batch, while page 0 then page 1
    // make two. Additive blending needs no batch of its own, as the brush puts it into the
    // vertex's alpha.
    if (!mesh_.batches.empty()) {
        Batch& open = mesh_.batches.back();
        if (open.clip == clip_ && open.subtract == subtract && open.antialiasStrength == antialiasStrength) {
            if (open.texture == Texture{}) open.texture = texture;
            if (open.texture == texture || texture == Texture{}) return;
        }
    }
    mesh_.batches.push_back({texture, clip_, subtract, antialiasStrength, mesh_.vertices.size()});
}

Size Batcher::inPixels(Size size) const {
    return toPixels_(Rect::ofSize(size)).size();
}

}  // namespace platform
