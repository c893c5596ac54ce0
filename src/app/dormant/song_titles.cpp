/*
 * Turns a song's name into its title in the current language, by way of a fixed table. The name
 * selects a row, the language selects a column, and the row's usual title steps in where that
 * column is empty. Only a title from a language's own column is put into drawing order. Composers'
 * names go through the dictionary instead.
 */
#include "app/dormant/song_titles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/global.h"
#include "app/text/right_to_left.h"
#include "app/text/translation.h"

namespace app {
namespace {

struct Titles {
    // The key of the row; it has to match the requested name exactly, capitals included.
    std::string_view name;
    std::string_view usual;  ///< for a language without a title of its own
    std::string_view hebrew;
    std::string_view arabic;
    std::string_view french;
    std::string_view spanish;
    std::string_view german;
    bool keepsName = false;  ///< the Hebrew and Arabic titles are followed by the name, in brackets
};

// clang-format off
constexpr std::array<Titles, 7> table{{
    {.name = "..."},
    {.name = "Fur Elise", .usual = "Für Elise",
     .hebrew = "לאליזה",
     .arabic = "إلى إليزة",
     .french = "La Lettre à Élise", .spanish = "Para Elisa", .keepsName = true},
    {.name = "Ode to Joy", .usual = "Ode to Joy",
     .hebrew = "האודה לשמחה",
     .arabic = "نشيد الفرح",
     .french = "Ode à la joie", .spanish = "Himno de la alegría", .german = "Ode an die Freude"},
    {.name = "Moonlight Sonata", .usual = "Moonlight Sonata",
     .hebrew = "סונטת אור הירח",
     .arabic = "سوناتا ضوء القمر",
     .french = "Sonate au clair de lune", .spanish = "Claro de luna", .german = "Mondscheinsonate"},
    {.name = "Silent Night", .usual = "Silent Night",
     .hebrew = "לילה שקט",
     .french = "Douce nuit", .spanish = "Noche de paz", .german = "Stille Nacht", .keepsName = true},
    {.name = "Canon", .usual = "Canon in D",
     .hebrew = "קאנון ברה מז'ור"},
    {.name = "Twinkle Twinkle", .usual = "Twinkle, Twinkle, Little Star",
     .hebrew = "נצנץ כוכב קטן",
     .arabic = "تلألئي أيتها النجمة الصغيرة",
     .keepsName = true},
}};
// clang-format on

std::string_view ownTitle(const Titles& titles, Language language) {
    // An empty result stands both for a language without a column and for a cell that the table
    // leaves out.
    switch (language) {
        case Language::hebrew: return titles.hebrew;
        case Language::arabic: return titles.arabic;
        case Language::french: return titles.french;
        case Language::spanish: return titles.spanish;
        case Language::german: return titles.german;
        default: return {};
    }
}

}  // namespace

std::string fitSongName(std::string_view name) {
    const auto titles = std::ranges::find(table, name, &Titles::name);
    if (titles == table.end()) return std::string(name);
    const std::string_view title = ownTitle(*titles, global.lang_index);
    // "Canon" has no Arabic title, so "Canon in D" comes back there, without any reordering.
    if (title.empty()) return std::string(titles->usual);
    // The name is joined on before the reordering, so that title and brackets are arranged as one
    // line. French also has a title for "Fur Elise", but gets it without the name.
    if (semiticLanguage() && titles->keepsName) return drawingOrder(fmt::format("{} ({})", title, name));
    return drawingOrder(title);
}

std::string fitComposerName(std::string_view name) {
    return getTranslation(name);
}

}  // namespace app
