// The game is killed at random moments while it saves medals, likes and imports: whatever it had
// finished saving before is still there when it starts again.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "app/storage/progress.h"
#include "app/text/translation.h"
#include "song/import/import.h"
#include "song/import/imported_list.h"
#include "song/song_fixture.h"

namespace song {
namespace {

std::string songPath(int number) {
    return "songs/saved/" + std::to_string(number) + ".mid";
}

std::string title(int number) {
    return "Song " + std::to_string(number);
}

class KilledWhileSaving : public SongFixture {
protected:
    KilledWhileSaving() { app::InitTranslations(); }

    /// In a child of the test, saves the progress of one song after another, and tells each song that is
    /// wholly saved down the pipe, until it is killed.
    pid_t startSaving(int first, int pipeEnd) {
        const pid_t child = fork();
        if (child != 0) return child;
        for (int number = first;; ++number) {
            app::ini_write_update_like(songPath(number), true);
            app::addWatchMedal(songPath(number));
            const std::string picked = downloads.path() + "/" + std::to_string(number);
            if (!upload_new_file_dialog(title(number) + ".mid", picked)) _exit(1);
            if (write(pipeEnd, &number, sizeof number) != sizeof number) _exit(1);
        }
    }

    /// The songs that the child had wholly saved when it died.
    static std::vector<int> savedBy(int pipeEnd) {
        std::vector<int> numbers;
        int number = 0;
        while (read(pipeEnd, &number, sizeof number) == sizeof number) numbers.push_back(number);
        return numbers;
    }

    test::TempFolder downloads;
};

TEST_F(KilledWhileSaving, LosesNothingSavedBefore) {
    constexpr int kills = 200;
    constexpr int songsPrepared = 3000;
    for (int number = 0; number < songsPrepared; ++number)
        downloads.write(std::to_string(number), test::midiFile({test::Track().melody({60, 62}, 480)}));

    std::mt19937 random(15);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    std::vector<int> saved;
    for (int kill = 0; kill < kills; ++kill) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const int first = saved.empty() ? 0 : saved.back() + 1;
        const pid_t child = startSaving(first, ends[1]);
        close(ends[1]);
        // Once a first song is saved, so that every kill falls while the game is busy saving.
        int firstSaved = -1;
        ASSERT_EQ(read(ends[0], &firstSaved, sizeof firstSaved), sizeof firstSaved);
        saved.push_back(firstSaved);
        usleep(microseconds(random));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving stopped by itself";
        const std::vector<int> more = savedBy(ends[0]);
        close(ends[0]);
        saved.insert(saved.end(), more.begin(), more.end());

        const app::Settings settings;
        const std::vector<SongEntry> imported = load_existing_arrayfrom_local_file();
        std::set<std::string> titles;
        for (const SongEntry& entry : imported) titles.insert(entry.songName);
        for (int number : saved) {
            const app::SongProgress progress =
                app::read_item_info_achievements_ini(settings, songPath(number));
            ASSERT_TRUE(progress.isLiked) << number << " after kill " << kill;
            ASSERT_GE(progress.medals.easy, 1) << number << " after kill " << kill;
            ASSERT_TRUE(titles.contains(title(number))) << number << " after kill " << kill;
        }
    }
}

}  // namespace
}  // namespace song
