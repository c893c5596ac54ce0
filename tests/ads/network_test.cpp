/*
 * Runs the game against a small server and checks the path of an update: version, list, songs and
 * catalogue, where each step depends on what the one before has brought. Game and server take
 * turns in runServed, and checkForUpdate keeps them going until both have come to rest. A test
 * sets up the server's files, floods or speed, then looks at what was asked for, what lies on disk
 * and what the player is told. The central rule is that the catalogue goes from version 3 to 4
 * only when the listed songs are there in some version. The rules for paths and addresses and the
 * connection check are tested as well.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "ads/ads.h"
#include "ads/network/internet_check.h"
#include "ads/network/server_files.h"
#include "ads/network/updater.h"
#include "app/global.h"
#include "app/rooms.h"
#include "app/storage/ini_document.h"
#include "catalogue/global.h"
#include "support/game.h"
#include "support/midi_builder.h"
#include "support/update_server.h"

namespace ads {
namespace {

using testing::ElementsAre;

constexpr size_t mebibyte = size_t{1} << 20;

/// The most that the process has held in memory at once.
double peakMebibytes() {
    // Linux gives ru_maxrss in KiB, so 204800 becomes 200. The value is a peak and does not fall
    // again, which is why a test can only compare it with an earlier reading.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Goes into subfolders too, since songs are stored there; a folder itself adds nothing.
size_t bytesIn(const std::string& folder) {
    size_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes;
}

/// Counts how often a file of a folder (not of its subfolders) is opened.
class Openings {
public:
    // Only openings after this point are counted. IN_NONBLOCK makes read return at once when no
    // event is left, which is what ends the loop in of().
    explicit Openings(const std::string& folder) : watch_(inotify_init1(IN_NONBLOCK)) {
        // Closings keep two openings in a row from being told as one.
        inotify_add_watch(watch_, folder.c_str(), IN_OPEN | IN_CLOSE);
    }
    ~Openings() { close(watch_); }
    Openings(const Openings&) = delete;
    Openings& operator=(const Openings&) = delete;

    /// Since the last count.
    int of(std::string_view name) const {
        // The buffer is read as inotify_event records, so it needs their alignment. Reading takes
        // the events out of the queue, and the next call therefore starts from zero.
        alignas(inotify_event) std::array<char, 64 * 1024> events{};
        int count = 0;
        for (ssize_t size = 0; (size = read(watch_, events.data(), events.size())) > 0;) {
            // Records differ in length: a header of 16 bytes, then len bytes of name padded with
            // zeros. "new_files_list.ini" with its end takes 19 bytes, padded to 32, so the next
            // record begins 48 bytes on.
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                // An event of the folder itself has no name and a len of 0. The view ends at the
                // first zero, so the padding does not disturb the comparison.
                count += (event->mask & IN_OPEN) && event->len > 0 && std::string_view(event->name) == name;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int watch_;
};

TEST(ServerRules, ASongPathStaysInsideTheFolderAndAwayFromThePlayersFiles) {
    for (const char* path : {"a.mid", "songs/new/Für Elise no. 2.MIDI"})
        EXPECT_TRUE(isServerSongPath(path)) << path;
    // Refused are empty, climbing and absolute paths, empty folder names, backslashes, drives and
    // device names as Windows knows them, the names of the player's own store, also in other case
    // or with a space added, and anything after the ending.
    for (const char* path : {"", "../../x", "../x.mid", "a/../../x.mid", "/tmp/x.mid", "a//x.mid",
                             "..\\x.mid", "C:x.mid", "userMidiSongs.save", "userMidiSongs.save/x.mid",
                             "USERSONGS/x.mid", "userSongs /x.mid", "a/nul.mid", "x.mid\n", "x.mid/"})
        EXPECT_FALSE(isServerSongPath(path)) << path;
    // Built as a std::string because a plain literal would end at the zero. The text does end in
    // .mid, but a C function that opens files would stop at the zero and see achievements.ini.
    EXPECT_FALSE(isServerSongPath(std::string("achievements.ini") + '\0' + ".mid"));
}

TEST(ServerRules, PlainHttpIsForTheLoopbackAddressOnly) {
    for (const char* address : {"https://example.org/a", "http://127.0.0.1:8080/a", "http://localhost/"})
        EXPECT_TRUE(isTrustedAddress(address)) << address;
    for (const char* address : {"http://example.org/https://", "http://127.0.0.1.example.org/",
                                "http://localhost:80@example.org/", "file:///etc/passwd", "example.org"})
        EXPECT_FALSE(isTrustedAddress(address)) << address;
}

struct Network : testing::Test {
    using Listed = test::UpdateServer::Listed;
    static constexpr const char* newSong = test::UpdateServer::newSong;

    // The members are built by now, but the game has not run a frame, so it finds the update ready
    // from the start.
    Network() { server.serveAnUpdate(); }

    std::string listOf(const std::vector<Listed>& files) const { return server.listOf(files); }
    static std::vector<Listed> songsNamed(size_t count, const std::string& name) {
        return test::UpdateServer::songsNamed(count, name);
    }
    static std::string catalogueWith(const std::string& fileName) {
        return test::UpdateServer::catalogueWith(fileName);
    }

    // One frame of the game, one turn of the server, then the hook. The hook thus sees the disk
    // after each frame, as it would be if the program ended there.
    void runServed(int frames = 100) {
        for (int frame = 0; frame < frames; ++frame) {
            game.run();
            server.serve();
            if (afterEachFrame) afterEachFrame();
        }
    }

    void reachMenuWithUpdates() {
        global.allowServerUpdates = true;
        game.reachMenu();
    }

    /// Until the server has sent or given up every answer, and the game has heard the last of them and
    /// asks for nothing more.
    void checkForUpdate(runtime::Key key = runtime::Key::C) {
        // Forgets earlier requests, so that a test sees only those of this round.
        server.asked.clear();
        game.key(key);
        runServed();
        // Rest must last ten frames in a row, and any activity sets the count back to 0: between
        // an answer and the next request the server is idle for a moment although the update goes
        // on. The limit of 5000 frames ends a round that does not settle.
        for (int frame = 0, idle = 0; frame < 5000 && idle < 10; ++frame) {
            runServed(1);
            const auto* updater = runtime::find<oUpdateLocal>();
            idle = server.idle() && !(updater && updater->isReadingAList()) ? idle + 1 : 0;
        }
    }

    /// The record of the downloaded songs as a kill would leave it. It is written on a thread of its own,
    /// so it may be replaced while it is read: what was opened is read to its end.
    std::string recordOnDisk() const {
        // Reads the folder directly and not through the game, so it shows what is really stored. A
        // missing file gives an empty text.
        std::ifstream file(data.path() + "/new_files_list.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Asks for three signs at once, since an update that went only part of the way could show in
    // one of them: a message, the version in memory, or the catalogue's file on disk.
    void expectNoUpdate() const {
        EXPECT_EQ(game.look().dialog, std::nullopt);
        EXPECT_EQ(catalogue::global.structCategories.version, 3);
        EXPECT_FALSE(runtime::files().exists("CategoriesJson_Server.json"));
    }

    // The order matters: the game is built last and destroyed first, while its server and its
    // folder still exist.
    test::UpdateServer server;
    test::TempFolder data;
    test::Game game{data};
    std::function<void()> afterEachFrame;
};

// Sets neither allowServerUpdates nor checkInternet, so neither the key nor the checker may send a
// request, and the connection counts as present.
TEST_F(Network, NothingIsAskedAsShipped) {
    game.reachMenu();
    runtime::create<oCheck_Internet_Connection>(0);
    checkForUpdate();
    EXPECT_THAT(server.asked, testing::IsEmpty());
    EXPECT_TRUE(global.internet_connection);
}

TEST_F(Network, TheCheckerNoticesALostConnectionAndLoadsAdsWhenItReturns) {
    game.run(200);
    global.checkInternet = true;
    // The file is there and is sent, but empty. An answer alone is not enough: without the
    // expected text the connection counts as lost.
    server.files["online"] = "";
    runtime::create<oCheck_Internet_Connection>(0);
    runServed(30);
    // Consent comes while the connection is lost, so no ad may load yet. Its return below must
    // start the loading that was left out here.
    game.answer(true);
    runServed(10);
    EXPECT_FALSE(global.internet_connection || rewarded_is_loaded());

    server.files["online"] = "internet";
    runServed();
    EXPECT_TRUE(global.internet_connection && rewarded_is_loaded() && global.banner_loaded);
}

TEST_F(Network, ANewerCatalogueArrivesWithItsSongWhichThenPlays) {
    reachMenuWithUpdates();
    checkForUpdate();
    // The catalogue comes last, after the song it needs, so that it cannot offer a song that is
    // not there.
    EXPECT_THAT(server.asked, ElementsAre("version", "list", "song", "catalogue"));
    EXPECT_EQ(game.look().dialog, "The update is complete! Enjoy the new songs.");
    game.answer(true);
    game.run(2);

    checkForUpdate();
    // The game now has version 4 itself and stops after the first question.
    EXPECT_THAT(server.asked, ElementsAre("version"));

    game.play("watch", newSong);
    game.run(10);
    EXPECT_EQ(game.screen(), app::rm_GAME_LANDSCAPE);
}

TEST_F(Network, AListWithAForbiddenNameOrNoVersionAboveZeroWritesNothing) {
    reachMenuWithUpdates();
    ASSERT_TRUE(runtime::files().write("mine.mid", "the player's"));
    std::vector<std::vector<Listed>> lists;
    // Each list also has a good song in front. One bad entry must spoil the whole list, so "song"
    // may not be asked for either.
    for (const char* name : {"../../x", "userMidiSongs.save", "mine.mid", "songs/kids/twinkle-twinkle.mid"})
        lists.push_back({{newSong, "song"}, {name, "song"}});
    // Such a song would neither come nor be waited for.
    for (const double version : {0.0, -1.0})
        lists.push_back({{newSong, "song"}, {"other.mid", "song", version}});
    for (const auto& list : lists) {
        server.files["list"] = listOf(list);
        checkForUpdate();
        EXPECT_THAT(server.asked, ElementsAre("version", "list")) << server.files["list"];
    }
    EXPECT_EQ(runtime::files().readData("mine.mid"), "the player's");
    EXPECT_FALSE(runtime::files().exists("newFilesList.json") ||
                 runtime::files().exists("new_files_list.ini"));
    expectNoUpdate();
}

TEST_F(Network, AnyStoredVersionOfASongLetsTheCatalogueCome) {
    reachMenuWithUpdates();
    // "missing" is not among the server's files, so this download fails while the other succeeds.
    // With no version of the new song stored, the catalogue may not be asked for.
    server.files["list"] = listOf({{newSong, "missing"}, {"other.mid", "song"}});
    checkForUpdate();
    EXPECT_THAT(server.asked, testing::UnorderedElementsAre("version", "list", "missing", "song"));
    expectNoUpdate();

    // An older version of the missing song stands in for it until it comes.
    data.write("new_files_list.ini", fmt::format("[downloads]\nother.mid=1\n{}=1\n", newSong));
    data.write(newSong, server.files.at("song"));
    // The download of version 2 fails again, but this time version 1 is recorded and its file is
    // there, and that is enough for the catalogue.
    server.files["list"] = listOf({{newSong, "missing", 2}, {"other.mid", "song", 2}});
    checkForUpdate();
    EXPECT_THAT(server.asked, testing::Contains("catalogue"));
    EXPECT_EQ(game.look().dialog, "The update is complete! Enjoy the new songs.");
    EXPECT_EQ(catalogue::global.structCategories.version, 4);
}

TEST_F(Network, TheCatalogueComesWhenTheDownloadsOfOutdatedSongsFail) {
    reachMenuWithUpdates();
    const std::string older = server.files.at("song");
    data.write("new_files_list.ini", fmt::format("[downloads]\nother.mid=1\n{}=1\n", newSong));
    data.write(newSong, older);
    data.write("other.mid", older);
    // One is not on the server, and the other is no song.
    server.files["page"] = "<html>Please sign in</html>";
    server.files["list"] = listOf({{newSong, "missing", 2}, {"other.mid", "page", 2}});
    checkForUpdate();
    // The two songs may be asked for in either order, hence the wildcards between the list and the
    // catalogue.
    EXPECT_THAT(server.asked, ElementsAre("version", "list", testing::_, testing::_, "catalogue"));
    EXPECT_EQ(game.look().dialog, "The update is complete! Enjoy the new songs.");
    EXPECT_EQ(catalogue::global.structCategories.version, 4);
    // A failed download must leave the older file as it was, byte for byte, and the sign-in page
    // may not take its place.
    EXPECT_EQ(runtime::files().readData(newSong), older);
    EXPECT_EQ(runtime::files().readData("other.mid"), older);
}

TEST_F(Network, TheSongsComeAFewAtATime) {
    reachMenuWithUpdates();
    constexpr size_t songs = 10;
    server.files["list"] = listOf(songsNamed(songs, "song"));
    // Slow enough that each song is still coming when the next are asked for.
    server.floods = {{"song", {64 * 1024, true}}};
    // At 4 KiB a turn, an answer of 64 KiB needs at least 16 turns.
    server.bytesPerServe = 4 * 1024;
    checkForUpdate();
    EXPECT_EQ(std::ranges::count(server.asked, "song"), songs);
    // Equal, not just at most: the limit has to be kept and also used in full.
    EXPECT_EQ(server.mostAtOnce, oUpdateLocal::mostDownloadsAtOnce);
    EXPECT_EQ(catalogue::global.structCategories.version, 4);
}

TEST_F(Network, ARoundBringsNoMoreThanItsBytesAndLeavesTheRestForTheNext) {
    reachMenuWithUpdates();
    constexpr size_t songBytes = 7 * mebibyte;
    // More than one round can hold, whatever the limit. If it were 64 MiB, 64 / 7 gives 9, and two
    // more make 11 songs or 77 MiB.
    constexpr size_t songs = oUpdateLocal::mostBytesOfARound / songBytes + 2;
    server.files["list"] = listOf(songsNamed(songs, "song"));
    server.floods = {{"song", {songBytes, true}}};
    checkForUpdate();
    const auto firstRound = std::ranges::count(server.asked, "song");
    EXPECT_LT(firstRound, songs);
    EXPECT_LT(bytesIn(data.path()), oUpdateLocal::mostBytesOfARound);
    expectNoUpdate();

    checkForUpdate();
    // Only the songs left over are asked for; those of the first round are on disk and recorded.
    // With the last of them the catalogue may come.
    EXPECT_EQ(std::ranges::count(server.asked, "song"), songs - firstRound);
    EXPECT_THAT(server.asked, testing::Contains("catalogue"));
    EXPECT_EQ(catalogue::global.structCategories.version, 4);
}

TEST_F(Network, TheRecordOfTheDownloadedSongsIsReadOnceAnUpdate) {
    reachMenuWithUpdates();
    constexpr size_t songs = 20;
    std::vector<Listed> list = songsNamed(songs, "song");
    data.write("new_files_list.ini", fmt::format("[downloads]\n{}=1\n", list.front().fileName));
    data.write(list.front().fileName, server.files.at("song"));
    // Created after the files above are written, so the test's own openings are not counted.
    const Openings openings(data.path());
    for (const double version : {2, 3}) {
        // A higher version makes all 20 songs outdated in each pass. The record must still be
        // opened once for the whole update, not once for each song.
        for (Listed& song : list) song.version = version;
        server.files["list"] = listOf(list);
        // The second list comes without a newer catalogue version.
        checkForUpdate(version == 2 ? runtime::Key::C : runtime::Key::P);
        EXPECT_EQ(std::ranges::count(server.asked, "song"), songs);
        EXPECT_THAT(server.asked, testing::Contains("catalogue"));
        EXPECT_EQ(openings.of("new_files_list.ini"), 1) << "update to version " << version;
    }
}

TEST_F(Network, AtEveryFrameTheRecordOnDiskNamesEachSongWrittenAndGivesNoVersionBeforeItsFile) {
    reachMenuWithUpdates();
    std::vector<Listed> list = songsNamed(6, "song");
    // The older version of a song stays until its newer one is written.
    list[3].version = 2;
    const std::string older = test::midiFile({test::Track().melody({48, 50}, 480)});
    data.write("new_files_list.ini", fmt::format("[downloads]\n{}=1\n", list[3].fileName));
    data.write(list[3].fileName, older);
    server.files["list"] = listOf(list);
    // So little at a time spreads each song over many frames, which gives the hook many states in
    // between to look at.
    server.bytesPerServe = 16;

    // A set, because the same fault would otherwise be told again in each frame that it lasts.
    std::set<std::string> faults;
    afterEachFrame = [&] {
        // A kill now: no song may pass for one of the player's, nor for a version that has not come.
        const app::IniDocument record(recordOnDisk());
        for (const Listed& song : list) {
            // An empty version means that the record does not name the song. A new song must be
            // named before its file is written, and get its version only after. The outdated one
            // keeps 1 and its old bytes until the new file is there.
            const std::string version = record.text("downloads", song.fileName);
            const std::string bytes = data.read(song.fileName);
            if (!bytes.empty() && version.empty()) faults.insert(song.fileName + " written, not named");
            if (version == fmt::to_string(song.version) && bytes != server.files.at("song"))
                faults.insert(song.fileName + " at its version before its file");
        }
    };
    checkForUpdate();
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_EQ(catalogue::global.structCategories.version, 4);
    // The form of the file is as it always was.
    const char* written =
        "[downloads]\nsongs/new/0.mid=1\nsongs/new/1.mid=1\nsongs/new/2.mid=1\nsongs/new/3.mid=2\n"
        "songs/new/4.mid=1\nsongs/new/5.mid=1\n";
    // The whole text is compared, order included. The wait is needed because the record is written
    // on a thread of its own and may lag behind the game.
    EXPECT_TRUE(game.runUntil([&] { return recordOnDisk() == written; }, 60)) << recordOnDisk();
}

// The record's write fails, as on a full disk, while an update runs: a song whose name is not yet on disk
// waits, and once the record can be written again, what it lacks is written without a new change.
TEST_F(Network, AFailedWriteOfTheRecordIsTriedAgainAndNoSongComesUnnamed) {
    reachMenuWithUpdates();
    const std::string recordFile = data.path() + "/new_files_list.ini";
    const std::string older = test::midiFile({test::Track().melody({48, 50}, 480)});
    std::vector<Listed> list = songsNamed(4, "song");
    for (Listed& song : list) song.version = 2;
    server.files["list"] = listOf(list);
    const auto recordHolds = [&](std::string_view version) {
        const app::IniDocument onDisk(recordOnDisk());
        return std::ranges::all_of(
            list, [&](const Listed& song) { return onDisk.text("downloads", song.fileName) == version; });
    };
    std::set<std::string> faults;
    // Stays set through both passes, so the rule that no song is written unnamed is checked while
    // the writes fail and also after they work again.
    afterEachFrame = [&] {
        const app::IniDocument onDisk(recordOnDisk());
        for (const Listed& song : list) {
            if (!data.read(song.fileName).empty() && onDisk.text("downloads", song.fileName).empty())
                faults.insert(song.fileName + " written, not named");
        }
    };
    // In the first pass the record names all four songs at version 1 and their files exist; in the
    // second it holds only the header, and the files of the first pass are removed.
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "the names on disk already" : "new names");
        std::string record = "[downloads]\n";
        for (const Listed& song : list) {
            runtime::files().remove(song.fileName);
            if (!named) continue;
            record += song.fileName + "=1\n";
            data.write(song.fileName, older);
        }
        data.write("new_files_list.ini", record);
        // Files are written whole under a temporary name first, and a folder that holds something there
        // makes every write fail, as a full disk does.
        std::filesystem::create_directories(recordFile + ".part/in the way");

        checkForUpdate(runtime::Key::P);
        // Nothing of the failed writes may show: the old record stays whole, neither emptied nor
        // cut short.
        EXPECT_EQ(recordOnDisk(), record);
        // Songs whose names are on disk come, and then the catalogue; the others wait.
        EXPECT_EQ(std::ranges::count(server.asked, "catalogue"), named ? 1 : 0);
        for (const Listed& song : list)
            EXPECT_EQ(data.read(song.fileName), named ? server.files.at("song") : "") << song.fileName;
        std::filesystem::remove_all(recordFile + ".part");
        // No new check is started here; the game must make up for the write by itself. Where the
        // songs have come, it records version 2. Where they had to wait, it records the bare names
        // with version 0.
        EXPECT_TRUE(game.runUntil([&] { return recordHolds(named ? "2" : "0"); }, 120)) << recordOnDisk();

        if (!named) {
            // With the names on disk nothing holds the songs back any more, so one further check
            // brings them and the catalogue.
            checkForUpdate(runtime::Key::P);
            EXPECT_EQ(std::ranges::count(server.asked, "catalogue"), 1);
            EXPECT_TRUE(game.runUntil([&] { return recordHolds("2"); }, 120)) << recordOnDisk();
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(Network, AListThatComesWhileSongsAreComingIsTakenOnceTheyHaveCome) {
    reachMenuWithUpdates();
    std::vector<Listed> list = songsNamed(10, "song");
    server.files["list"] = listOf(list);
    server.bytesPerServe = 16;
    game.key(runtime::Key::C);
    // Runs just until the first song is asked for. The assertion below makes sure that the update
    // is still under way when the list changes.
    for (int frame = 0; frame < 1000 && !std::ranges::count(server.asked, "song"); ++frame) runServed(1);
    ASSERT_LT(std::ranges::count(server.asked, "song"), list.size());
    for (Listed& song : list) song.version = 2;
    server.files["list"] = listOf(list);
    // Asks for the new list in the middle of the old one's downloads. It must not be lost: in the
    // end each song has to be recorded at version 2, although the first update was for version 1.
    checkForUpdate(runtime::Key::P);
    EXPECT_TRUE(game.runUntil(
        [&] {
            const app::IniDocument record(recordOnDisk());
            return std::ranges::all_of(
                list, [&](const Listed& song) { return record.number("downloads", song.fileName) == 2; });
        },
        60))
        << recordOnDisk();
    EXPECT_EQ(catalogue::global.structCategories.version, 4);
}

TEST_F(Network, AFloodingAnswerIsDroppedAndNothingOfItIsWritten) {
    constexpr size_t flood = 100 * mebibyte;
    reachMenuWithUpdates();
    const double before = peakMebibytes();
    // In the order of the chain, so that each step before the flooded one can succeed.
    for (const char* name : {"version", "list", "song", "catalogue"}) {
        // With a length told, the game can refuse by the header; without one it has to count the
        // bytes as they come. Both ways must end in a dropped answer.
        for (const bool saysLength : {true, false}) {
            // Replaces the flood of the round before, so only one answer is too long at a time.
            server.floods = {{name, {flood, saysLength}}};
            checkForUpdate();
            SCOPED_TRACE(fmt::format("{}, length told: {}", name, saysLength));
            EXPECT_THAT(server.asked, testing::Contains(name));
            // Small answers of earlier steps may have been stored, so the folder need not be
            // empty; anything close to 1 MiB could only come from a flood.
            EXPECT_LT(bytesIn(data.path()), mebibyte);
            expectNoUpdate();
        }
    }
    // Less than one flood has been held at a time; and the whole game, without the bookkeeping of the
    // address sanitizer, stays under 200 MiB.
    EXPECT_LT(peakMebibytes() - before, 100);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(peakMebibytes(), 200);
#endif
}

TEST_F(Network, NoFailureIsReportedAsAnUpdate) {
    reachMenuWithUpdates();
    // A copy, so that each round can start from the good files and break just one of them.
    const auto sound = server.files;
    // Each content is wrong in its own way: a version given as text, a list cut off in the middle,
    // a page in place of a song, and a catalogue with nothing but its version.
    const std::pair<std::string, std::string> faults[] = {
        {"version", R"({"version": "4"})"},
        {"list", "[1, 2"},
        {"song", "<html>Please sign in</html>"},
        {"catalogue", R"({"version": 4})"},
        // A catalogue that names a song outside its folder.
        {"catalogue", catalogueWith("../../x.mid")},
    };
    for (const auto& [name, content] : faults) {
        server.files = sound;
        server.files[name] = content;
        checkForUpdate();
        SCOPED_TRACE(content.substr(0, 80));
        expectNoUpdate();
    }
    // In the rounds with a bad catalogue the song itself was good, so it has been stored and
    // stays.
    EXPECT_EQ(runtime::files().readData(newSong), sound.at("song"));

    server.files = sound;
    checkForUpdate();
    // "song" is not among the requests, because that stored copy still counts. Only the catalogue
    // was left to come.
    EXPECT_THAT(server.asked, ElementsAre("version", "list", "catalogue"));
    EXPECT_EQ(catalogue::global.structCategories.version, 4);
}

}  // namespace
}  // namespace ads
