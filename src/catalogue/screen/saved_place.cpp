/*
 * Stores the menu's category, one scroll offset for each category and a single offset for the
 * strip. The readers use the caller's settings, while each writer opens its own.
 */
#include "catalogue/screen/saved_place.h"

#include "app/global.h"
#include "catalogue/songs/catalogue.h"

namespace catalogue {
namespace {

constexpr std::string_view categoryKey = "category";
constexpr std::string_view scrollSection = "Category_y";
constexpr std::string_view stripSection = "Category_x";
constexpr std::string_view stripKey = "distanceCategory_0";

std::string scrollKey(int category) {
    // Category 3 is stored under "_3". Changing this form would lose the offsets already saved.
    return '_' + std::to_string(category);
}

}  // namespace

int savedCategory(const app::Settings& settings, int tabCount) {
    const int category = settings.integer(app::playerSection, categoryKey, categoryAllSongs);
    // The result is used as an index into the tabs, so a number left from a longer catalogue must
    // not pass. With 12 tabs a saved 14 becomes categoryAllSongs, unless it is the number of the
    // imported songs.
    const bool isTab = category >= categoryAllSongs && category < tabCount;
    return isTab || category == app::categoryImportedFiles ? category : categoryAllSongs;
}

void saveCategory(int category) {
    app::Settings{}.setNumber(app::playerSection, categoryKey, category);
}

double savedScroll(const app::Settings& settings, int category) {
    return settings.number(scrollSection, scrollKey(category));
}

void saveScroll(int category, double offset) {
    app::Settings{}.setNumber(scrollSection, scrollKey(category), offset);
}

double savedStripOffset(const app::Settings& settings) {
    return settings.number(stripSection, stripKey);
}

void saveStripOffset(double offset) {
    app::Settings{}.setNumber(stripSection, stripKey, offset);
}

}  // namespace catalogue
