#include "catalogue/dormant/older_list.h"

#include <nlohmann/json.hpp>

#include "app/global.h"
#include "app/text/right_to_left.h"
#include "catalogue/screen/saved_place.h"
#include "catalogue/songs/song_lists.h"
#include "catalogue/tabs/category_tab.h"
#include "catalogue/widgets/layout.h"
#include "keyboard/input_detect.h"
#include "runtime/engine.h"
#include "runtime/objects/world.h"

namespace catalogue {
namespace {

/// Six tabs across the wide side.
constexpr double oldTabWidth = 1920.0 / 6;
/// What marked a new release, three values after the song's file.
constexpr std::size_t fileNameValue = 17;
constexpr std::string_view recentMark = "recent";

/// A tab of the older bar showed the country of its songs.
class oCategoryFlag : public runtime::Object {
public:
    oCategoryFlag(const Menu& menu, int tab, runtime::Sprite flag)
        : Object("oCategoryFlag"), handler(menu), tab_(tab), flag_(flag) {}

    void draw(runtime::Canvas& canvas) override {
        if (handler.languageListIsOpen || handler.languageIsChosen) return;
        constexpr double height = 36;
        constexpr runtime::Point inset{14, 12};
        const runtime::Rect tab = handler.strip.boxOf(tab_);
        const double scale = height / flag_.height();
        canvas.spriteStretched(flag_, {tab.x + inset.x, tab.y + inset.y, flag_.width() * scale, height});
    }

private:
    const Menu& handler;
    int tab_;
    runtime::Sprite flag_;
};

/// Today's catalogue holds a number in that place, so none of its songs is marked, and the list of new
/// releases comes out empty.
bool isMarkedRecent(const song::SongEntry& entry) {
    const nlohmann::json values = song::toFlatJson({entry});
    return values.at(fileNameValue + 3) == recentMark;
}

}  // namespace

song::SongEntry toSongEntry(const OldSongRecord& record) {
    return {.composer = record.composer,
            .songName = record.title,
            .fileName_Text = record.fileName_Text,
            .fileName = record.fileName};
}

Songs array_all_songs_details(int list) {
    if (list == 1) return listSongs_favorites(app::Settings{});
    if (list != 0) return {};
    Songs songs;
    for (const OldSongRecord& record : listSongs_israel()) songs.push_back(toSongEntry(record));
    return songs;
}

void createItemSongsFromArray(Menu& menu, Songs songs) {
    const app::Settings settings;
    menu.showSongs(std::move(songs), settings, savedScroll(settings, app::global.category));
}

void createCategories_old(Menu& menu) {
    runtime::destroyAll<itemCategories>();
    const std::vector<OldCategory> categories = songCategories();
    menu.strip = TabStrip(static_cast<int>(categories.size()), oldTabWidth);
    for (int tab = 0; const OldCategory& category : categories) {
        runtime::create<itemCategories>(layer::composers, menu, tab,
                                        Category{.date = app::reverse_string(category.upperLine),
                                                 .name = app::reverse_string(category.lowerLine)});
        runtime::create<oCategoryFlag>(layer::composers, menu, tab++, category.flag);
    }
    createItemSongsFromArray(menu, newCategorySelection(app::global.category));
}

void listSongs_recent(Menu& menu) {
    app::global.category = 0;
    Songs songs = newCategorySelection(0);
    std::erase_if(songs, std::not_fn(isMarkedRecent));
    menu.showSongs(std::move(songs), app::Settings{});
}

void newSelectionDestroyer() {
    runtime::destroyAll<keyboard::oInputDetect>();
    // The tiles game stands beside the menu, not under it, so the menu knows its controller by name only.
    runtime::world().forEachActive([](runtime::Object& object) {
        if (object.name() == "oGame_Portrait") object.destroy();
    });
}

}  // namespace catalogue
