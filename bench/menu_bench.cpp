// The menu: the rebuild of the song list that each keystroke of a search makes, for a player who has
// progress saved for every song and a few imports.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/storage/settings.h"
#include "catalogue/screen/menu_screen.h"
#include "catalogue/songs/song_lists.h"
#include "song/import/import.h"
#include "support/game.h"
#include "support/midi_builder.h"

namespace {

constexpr int imports = 20;

catalogue::Menu& menu() {
    return runtime::find<catalogue::oMenu_Landscape>()->menu;
}

void giveEverySongProgress(const test::TempFolder& data) {
    for (int n = 0; n < imports; ++n) {
        const std::string name = "Tune " + std::to_string(n) + ".mid";
        song::upload_new_file_dialog(name,
                                     data.write(name, test::midiFile({test::Track().melody({60, 62}, 480)})));
    }
    app::Settings settings;
    for (const song::SongEntry& entry : catalogue::all_listSongs_zub()) {
        for (const char* key : {"medalsEasy", "medalsMedium", "medalsHard", "isLiked", "Points Achieved"})
            settings.setNumber(entry.fileName, key, 3);
    }
}

/// "a" is in almost every title and composer, so nearly the whole list is made again.
void searchKeystroke(benchmark::State& state) {
    const test::TempFolder data;
    test::Game game(data);
    game.reachMenu();
    giveEverySongProgress(data);
    menu().openSearch();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        menu().search("a");
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        game.run();  // the rows that the search replaced are destroyed at the end of a frame
    }
    state.counters["rows"] = menu().rows.count();
}

BENCHMARK(searchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
