// Packs pictures and glyphs into a few large textures, so that a frame needs few draw calls. Each is
// entered at about the size at which it is shown, which keeps it sharp under any camera.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/image.h"
#include "runtime/geometry.h"

namespace runtime {
class Typeface;
}

namespace platform {

class Atlas {
public:
    struct Region {
        int page = 0;
        runtime::Rect uv;
    };
    struct Glyph {
        Region region;
        runtime::Rect box;  ///< in ems, from the pen's place on the baseline
    };
    /// Pixels that a page's texture has yet to be given.
    struct Upload {
        int page, x, y;
        Image image;
    };

    /// The sizes are those on the screen, in pixels.
    Region picture(std::string_view name, runtime::Size size);
    const Glyph& glyph(runtime::Typeface& face, char32_t codePoint, runtime::Size em);

    const std::vector<runtime::Size>& pages() const { return pages_; }
    std::vector<Upload> takeUploads();
    /// Sizes pile up while a window is resized; an overgrown atlas is best replaced by a new one.
    bool isOvergrown() const;

private:
    struct Picture {
        Image full;
        std::map<std::pair<int, int>, Region> bySize;
    };
    /// The row of the shared page that is being filled.
    struct Shelf {
        int page = -1, x = 0, y = 0, height = 0;
    };

    Region enter(const Image& image);
    Upload place(Image image);
    int addPage(int width, int height);

    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::tuple<const runtime::Typeface*, char32_t, int, int>, Glyph> glyphs_;
    std::vector<runtime::Size> pages_;
    std::vector<Upload> uploads_;
    Shelf shelf_;
};

}  // namespace platform
