/*
 * Keeps the older menu's songs, tabs and category labels as tables in code, and looks things up in
 * them. Songs and tabs are in Hebrew whatever the language, while fitCategory picks a label by the
 * current language and prepares it for drawing. The lists are built anew on each call, so a caller
 * may change its own, but their order matters to findIndexItem and sc_arrayComposers.
 */
#include "catalogue/dormant/older_menu.h"

#include <algorithm>
#include <array>

#include "app/global.h"
#include "app/text/language.h"
#include "app/text/right_to_left.h"

namespace catalogue {
namespace {

using app::Language;

// The table fills these by position, so the order here must match the order of the strings in each
// row. Swapping two languages would still compile, and show labels in the wrong one.
struct CategoryLabels {
    std::string_view key;
    std::string_view english, hebrew, french, spanish, german, arabic;
};

// A label left empty falls back to the English one.
// clang-format off
constexpr std::array<CategoryLabels, 18> categoryLabels{{
    {"electronic", "Electronic", "אלקטרונית", "Électronique", "Electrónica", "Elektronisch", "إلكترونية"},
    {"classic", "Classical", "קלאסית", "Classique", "Clásica", "Klassik", "كلاسيكية"},
    {"pop", "Pop", "פופ", "Pop", "Pop", "Pop", "بوب"},
    {"israeli", "Israeli", "ישראלי", "", "", "", ""},
    {"rock", "Rock", "רוק", "Rock", "Rock", "Rock", "روك"},
    {"films", "Films", "סרטים", "Films", "Películas", "Filme", "أفلام"},
    {"Kids", "Kids", "ילדים", "Enfants", "Niños", "Kinder", "أطفال"},
    {"jazz", "Jazz", "ג'אז", "", "", "", "جاز"},
    {"folk", "Folk", "עממי", "", "", "", "شعبي"},
    {"early20th", "early 20th", "תחילת המאה ה-20", "", "", "", "أوائل القرن العشرين"},
    {"newAge", "New Age", "ניו אייג'", "New Age", "New Age", "New Age", "العصر الجديد"},
    {"eighties", "80's", "שנות ה-80", "Années 80", "Años 80", "80er", "الثمانينات"},
    {"hindi", "Hindi", "הודית", "Hindi", "Hindi", "Hindi", "هندية"},
    {"allSongs", "All songs", "כל השירים", "Toutes les chansons", "Todas las canciones", "Alle Lieder", "كل الأغاني"},
    {"recent", "New Releases", "חדשים", "Nouveautés", "Novedades", "Neuheiten", "الجديد"},
    {"withChords", "With Chords", "עם אקורדים", "Avec accords", "Con acordes", "Mit Akkorden", "مع الأوتار"},
    {"arabic", "Arabic", "ערבית", "Arabe", "Árabe", "Arabisch", "عربية"},
    {"newExpectMore", "More soon", "עוד בקרוב", "Bientôt plus", "Pronto más", "Bald mehr", "المزيد قريبًا"},
}};
// clang-format on

std::string orEnglish(std::string_view label, const CategoryLabels& labels) {
    // French has no label for "jazz", for example, so it shows "Jazz".
    return std::string(label.empty() ? labels.english : label);
}

}  // namespace

std::string fitCategory(std::string_view key) {
    // The key must match exactly, capitals included: "Kids" finds its row, while "kids" comes back
    // unchanged.
    const auto* labels = std::ranges::find(categoryLabels, key, &CategoryLabels::key);
    if (labels == categoryLabels.end()) return std::string(key);
    // The fallback is picked before the text is prepared for drawing, so in Arabic the key
    // "israeli" sends the English word through fix_arabic. Languages without a column of their own
    // take the default.
    switch (app::global.lang_index) {
        case Language::english: return std::string(labels->english);
        case Language::hebrew: return app::reverse_string(orEnglish(labels->hebrew, *labels));
        case Language::french: return orEnglish(labels->french, *labels);
        case Language::spanish: return orEnglish(labels->spanish, *labels);
        case Language::german: return orEnglish(labels->german, *labels);
        case Language::arabic: return app::fix_arabic(orEnglish(labels->arabic, *labels));
        default: return key == "newExpectMore" ? "Favorites" : std::string(labels->english);
    }
}

// The composer field holds a kind of song here, so three records share one value, and
// findIndexItem gives 0 for it.
OldSongs listSongs_israel() {
    return {
        {"עממי", "הבה נגילה", std::string(song::noText), "songs/israeli/hava-nagila.mid"},
        {"עממי", "הבאנו שלום עליכם", std::string(song::noText), "songs/israeli/hevenu-shalom-aleichem.mid"},
        {"עממי", "הנה מה טוב", std::string(song::noText), "songs/israeli/hine-ma-tov.mid"},
        {"פיוט", "אדון עולם", "adon-olam.dat", "songs/israeli/adon-olam.mid"},
    };
}

OldSongs listSongs_classic() {
    return {
        {"בטהובן", "לאליזה", std::string(song::noText), "songs/classical-collection/beethoven-fur-elise.mid"},
        {"מוצרט", "רונדו אלה טורקה", std::string(song::noText),
         "songs/classical-collection/mozart-rondo-alla-turca.mid"},
        {"באך", "מינואט בסול מז'ור", std::string(song::noText), "songs/bach/bach-minuet-g-anh114.mid"},
        {"סאטי", "ז'ימנופדי 1", std::string(song::noText),
         "songs/classical-collection/satie-gymnopedie-1.mid"},
    };
}

int findIndexItem(const OldSongs& songs, std::string_view composer) {
    const auto found = std::ranges::find(songs, composer, &OldSongRecord::composer);
    // The end is tested first, because its distance from the start is the size: a missing composer
    // among four songs would otherwise give 4, one past the last. An empty list gives -1 too.
    return found == songs.end() ? -1 : static_cast<int>(found - songs.begin());
}

// The order is that of the tabs, and a new entry among the first two also changes
// sc_arrayComposers. The labels are in typing order; createCategories_old reverses them for its
// tabs.
std::vector<OldCategory> songCategories() {
    return {
        {"שירים", "ישראליים", app::languageFlag(Language::hebrew)},
        {"מוזיקה", "קלאסית", app::languageFlag(Language::german)},
        {"שירים", "באנגלית", app::languageFlag(Language::english)},
        {"שאנסונים", "צרפתיים", app::languageFlag(Language::french)},
        {"שירים", "בספרדית", app::languageFlag(Language::spanish)},
        {"שירים", "בערבית", app::languageFlag(Language::arabic)},
        {"שירים", "רוסיים", app::languageFlag(Language::russian)},
    };
}

std::vector<OldCategory> sc_arrayComposers() {
    std::vector<OldCategory> categories = songCategories();
    // With seven entries this only cuts; a list shorter than two would be filled up with blank
    // ones.
    categories.resize(2);
    return categories;
}

PlayButtons createPlayButton_ZUB(const song::SongEntry& entry) {
    return {.enableWatch = entry.enableWatch != 0,
            .enablePractice = entry.enablePractice != 0,
            .enableMaster = entry.enableMaster != 0,
            .enableTileGame = true};
}

}  // namespace catalogue
