// What a frame has drawn, as plain commands. The canvas records them, and the platform shows them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/colour.h"
#include "runtime/draw/font.h"
#include "runtime/draw/sprite.h"
#include "runtime/stage.h"

namespace runtime {

enum class Blend {
    normal,
    add,
    subtract,  ///< what lies below, alpha included, is multiplied by one minus what is drawn
};

/// One colour, or a gradient across a shape's box. Alpha is clamped to 0..1 when it is drawn.
struct Paint {
    enum class Gradient { none, horizontal, vertical, radial };

    Colour colour = colour::white;
    double alpha = 1;
    Gradient gradient = Gradient::none;
    Colour endColour = colour::white;
    double outlineWidth = 0;  ///< above 0, only the shape's outline is drawn

    static constexpr Paint horizontal(Colour left, Colour right, double alpha = 1) {
        return {left, alpha, Gradient::horizontal, right};
    }
    static constexpr Paint vertical(Colour top, Colour bottom, double alpha = 1) {
        return {top, alpha, Gradient::vertical, bottom};
    }
    static constexpr Paint radial(Colour centre, Colour rim, double alpha = 1) {
        return {centre, alpha, Gradient::radial, rim};
    }
    static constexpr Paint outline(Colour colour, double width = 1, double alpha = 1) {
        return {.colour = colour, .alpha = alpha, .outlineWidth = width};
    }
};

/// The state in which texts are written.
struct Pen {
    Font font;
    Colour colour = colour::white;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double alpha = 1;
};

struct TextOptions {
    Scale scale;
    double angle = 0;  ///< degrees counter-clockwise, about the drawing point
    Wrap wrap;
    std::optional<Paint> paint;  ///< in place of the pen's colour and alpha
    bool outlineCopy = false;    ///< one of the shifted copies behind an outlined text
};

struct SpriteOptions {
    Scale scale;
    double angle = 0;             ///< degrees counter-clockwise, about the origin
    Colour tint = colour::white;  ///< multiplies the picture's colours
    double alpha = 1;
};

struct SurfaceOptions {
    std::optional<Rect> source;  ///< the part to draw; all of it by default
    double alpha = 1;
    double antialiasStrength = 0;  ///< above 0, the copy passes through the antialiasing shader
};

/// A rectangle, with corners rounded by the radius; a radius of half the size makes an ellipse.
struct BoxCommand {
    Rect box;
    Size radius;
    Paint paint;
};

/// A convex polygon, or with `open` a line through the points.
struct PathCommand {
    std::vector<Point> points;
    bool open;
    Paint paint;
};

struct SpriteCommand {
    Sprite sprite;
    Point at;
    SpriteOptions options;
};

struct TextCommand {
    std::string text;
    Point at;
    Pen pen;
    TextOptions options;
};

struct Painting;
struct SurfaceCommand {
    std::shared_ptr<const Painting> painting;
    Rect to;
    SurfaceOptions options;
};

struct Command {
    std::variant<BoxCommand, PathCommand, SpriteCommand, TextCommand, SurfaceCommand> what;
    Blend blend;
};
using DrawList = std::vector<Command>;

/// The content of an offscreen surface. It never changes, so the platform may keep its pixels.
struct Painting {
    Size size;
    Paint ground;
    DrawList commands;
};

/// The part of its painting that the command shows.
inline Rect sourceOf(const SurfaceCommand& command) {
    return command.options.source.value_or(Rect::ofSize(command.painting->size));
}

struct Frame {
    Stage stage;
    DrawList room;
    DrawList gui;
};

}  // namespace runtime
