/*
 * Checks the import of MIDI files from the picked file to the stored song and its entry in the
 * saved list. An upload converts the bytes, stores them under the next free number, appends an
 * entry and advances the counter in the settings; a refusal or failed write must change none of
 * these. Much of the code feeds the loader damaged, oddly shaped or re-encoded lists. Loading can
 * itself write: it sets a damaged list aside as a numbered copy and replaces it with what could be
 * kept, so the tests load repeatedly to show that the repair holds.
 */
#include "song/import/import.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <set>

#include "app/rooms.h"
#include "app/storage/settings.h"
#include "app/text/language.h"
#include "app/text/translation.h"
#include "runtime/utf8.h"
#include "song/import/converter.h"
#include "song/import/imported_list.h"
#include "song/loading.h"
#include "song/selection.h"
#include "song/song_fixture.h"

namespace song {
namespace {

using namespace std::string_literals;
using test::midiFile;
using test::Track;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string listFile = "userMidiSongs.save";
// One track, which the conversion leaves as it is, so the stored file can be compared with these
// bytes.
const std::string tune = midiFile({Track().melody({60, 62}, 480)});

// Loads the list from disk on each call, with the repair that a load may bring. One call therefore
// stands for one start of the game.
std::vector<std::string> titles() {
    std::vector<std::string> names;
    for (const SongEntry& entry : load_existing_arrayfrom_local_file()) names.push_back(entry.songName);
    return names;
}

// The number from which the next import looks for a free file name; it reads 0 before the first
// import.
double counter() {
    return app::Settings().number(app::playerSection, "fileExtension");
}

class Import : public SongFixture {
protected:
    // Refusals are recognised by their text, so the translations have to be loaded before a first
    // upload.
    Import() { app::InitTranslations(); }

    // The bytes lie in a file of a fixed name outside the data folder, so a song's title can come
    // only from the name passed in.
    bool upload(std::string_view name, const std::string& bytes = tune) {
        return upload_new_file_dialog(name, downloads.write("picked", bytes));
    }

    /// Whether a game opens the file when it is stored as an imported song.
    bool gameTakes(const std::string& bytes) {
        const auto song = convert_to_format_0(bytes);
        if (!song) return false;
        const std::string path = importedSongPath(999);
        // A number far above those the uploads here reach, so this trial file cannot take the
        // place of an imported song. It is removed again below.
        data.write(path, song->bytes);
        selectSongGlobals({.fileName = path}, app::levelPractice);
        const bool taken = create_Arr_clean_fives_From_Midi() != unplayableSong;
        runtime::files().remove(path);
        return taken;
    }

    test::TempFolder downloads;
};

TEST_F(Import, StoresAndListsASong) {
    ASSERT_TRUE(upload("Download/Moon.midi"));
    EXPECT_EQ(data.read("userSongs/song0.sav"), tune);
    // The saved list ends in a zero byte. The s suffix matters: without it, adding '\0' would move
    // a pointer by nothing and the byte would be missing.
    EXPECT_EQ(data.read(listFile),
              R"([{"fileName":"userSongs/song0.sav","songName":"Moon","splitted_to_piano":false}])"s + '\0');
    EXPECT_EQ(counter(), 1);

    // Two tracks are taken as two hands. The entry carries that as a mark in fileName_Text, where
    // the saved list has the splitted_to_piano flag.
    const Track hand = Track().note(0, 60, 10);
    ASSERT_TRUE(upload("Hands.mid", midiFile({hand, hand})));
    const SongEntry expected{.composer = "Local Midi File",
                             .songName = "Hands",
                             .fileName_Text = "splitted_to_piano",
                             .fileName = "userSongs/song1.sav"};
    EXPECT_EQ(load_existing_arrayfrom_local_file().front(), expected);
}

TEST_F(Import, ListsTheNewestFirstUnderItsFilesName) {
    // A dot in a folder's name starts no extension, and only the last extension is cut, so "Op.
    // 9.kar" gives "Op. 9". The byte FC is not valid UTF-8 and is replaced by U+FFFD.
    for (const char* name : {"a.b/No extension", "Op. 9.kar", "Gone.mid", "F\xFCr Elise.mid"}) upload(name);
    // The uploads are numbered from 0, so 2 is "Gone".
    EXPECT_TRUE(unlistImportedSong(importedSongPath(2)));
    EXPECT_THAT(titles(), ElementsAre("F\uFFFDr Elise", "Op. 9", "No extension"));
}

TEST_F(Import, NeverOverwritesASong) {
    // Number 0 is taken by a file that no list mentions, and number 1 by a list entry that has no
    // file. Either is enough to pass a number over, so the new song gets 2 and the counter moves
    // to 3.
    data.write("userSongs/song0.sav", "precious");
    data.write(listFile, R"([{"fileName": "userSongs/song1.sav"}])");
    ASSERT_TRUE(upload("New.mid"));
    EXPECT_EQ(data.read("userSongs/song0.sav"), "precious");
    EXPECT_EQ(data.read("userSongs/song2.sav"), tune);
    EXPECT_EQ(counter(), 3);
}

/// A tune of 33 notes on one channel, the last of them at `last`.
Track tuneEndingOn(int last, int channel = 1) {
    // Just the last note varies, so a single stray note among 33 is what decides a case.
    std::vector<int> notes(32, 60);
    notes.push_back(last);
    return Track().melody(notes, 240, channel);
}

Track drums(int count) {
    return Track().melody(std::vector<int>(count, 36), 240, drumChannel);
}

TEST_F(Import, ARefusalAndAFailedWriteAreToldAndLeaveNothing) {
    // A file under the folder's name keeps the folder from being created, so storing the song
    // fails after the conversion has succeeded.
    data.write("userSongs", "a file where the folder should be");
    EXPECT_FALSE(upload("Moon.mid"));
    EXPECT_THAT(game.dialogs.unanswered.back().text, HasSubstr("could not be saved"));
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_EQ(counter(), 0);
    runtime::files().remove("userSongs");

    // The import takes what a game plays, and refuses the rest: what is no MIDI file, and what holds no
    // note on a channel that the player may play. A note off the keyboard bars its channel, and so does a
    // channel with fewer notes than a tenth of the busiest one, the drums' included.
    const struct {
        std::string_view shape;
        std::string bytes;
        // The tenth is tested on both sides: beside 11 drum notes a part needs 1.1 notes, so one
        // is too few, while beside 10 it needs exactly 1. The keyboard runs from 21 to 108, and
        // both ends are played. A stray note bars its own channel alone, so a second tune on
        // another channel still lets the file in.
        bool taken;
    } cases[]{
        {"no MIDI file", "no music", false},
        {"empty tracks", midiFile({Track(), Track()}), false},
        {"notes that start silent, and so end at once", midiFile({Track().on(0, 60, 1, 0).off(10, 60)}),
         false},
        {"drums alone", midiFile({drums(33)}), false},
        {"notes off the keyboard alone", midiFile({Track().melody({20, 109, 0, 127}, 240)}), false},
        {"a tune with one note at 20", midiFile({tuneEndingOn(20)}), false},
        {"a tune with one note at 110, on channel 16", midiFile({tuneEndingOn(110, 16)}), false},
        {"that tune beside drums", midiFile({tuneEndingOn(110, 16), drums(33)}), false},
        {"drums and one note too few to be a part", midiFile({drums(11).note(0, 60, 240)}), false},
        {"a tune from 21 to 108", midiFile({tuneEndingOn(108).note(0, 21, 100)}), true},
        {"drums and one note", midiFile({drums(10).note(0, 60, 240)}), true},
        {"a tune with one note at 20 beside another tune", midiFile({tuneEndingOn(20), tuneEndingOn(64, 2)}),
         true},
        {"a tune on channel 3", midiFile({tuneEndingOn(64, 3)}), true},
        {"a tune on channel 5", midiFile({tuneEndingOn(64, 5)}), true},
        {"a tune on channel 16", midiFile({tuneEndingOn(64, 16)}), true},
    };
    for (const auto& [shape, bytes, taken] : cases) {
        // The game and the import are held to the same expected value, so a song cannot be
        // imported that no mode would open, nor a playable one be refused.
        EXPECT_EQ(gameTakes(bytes), taken) << shape;
        const std::size_t told = game.dialogs.unanswered.size();
        const std::size_t listed = titles().size();
        // Read before the upload, as it is the number the song would get. After a refusal no file
        // may lie under it.
        const double next = counter();
        EXPECT_EQ(upload("Letter.mid", bytes), taken) << shape;
        EXPECT_EQ(titles().size(), listed + (taken ? 1 : 0)) << shape;
        EXPECT_EQ(counter(), next + (taken ? 1 : 0)) << shape;
        if (taken) continue;
        EXPECT_EQ(game.dialogs.unanswered.size(), told + 1) << shape;
        EXPECT_THAT(game.dialogs.unanswered.back().text, HasSubstr("not supported")) << shape;
        EXPECT_FALSE(runtime::files().exists(importedSongPath(static_cast<std::uint64_t>(next)))) << shape;
    }
}

// A file that no mode plays may be a standard MIDI file of format 0 or 1, which the rest of the message
// asks for: it is told the first row alone, which every language has.
TEST_F(Import, AFileThatNoModePlaysIsToldTheFirstRowOfTheRefusalInEveryLanguage) {
    // Valid MIDI without a playable part, in contrast to the text below, which is no MIDI at all.
    const std::string drumsAlone = midiFile({drums(33)});
    std::set<std::string> firstRows;
    // Languages are numbered from 1, so the last one equals the count.
    for (int language = 1; language <= app::languageCount; ++language) {
        app::global.lang_index = static_cast<app::Language>(language);
        // An assertion, not an expectation: if the upload were accepted there would be no new
        // message, and back() would read an old one or an empty list.
        ASSERT_FALSE(upload("Drums.mid", drumsAlone));
        const std::string refusal = game.dialogs.unanswered.back().text;
        ASSERT_FALSE(upload("Letter.mid", "no music"));
        const std::string notMidi = game.dialogs.unanswered.back().text;
        // Two line breaks make three rows. The other refusal has none and must equal the first of
        // these rows.
        EXPECT_EQ(std::ranges::count(notMidi, '\n'), 2) << language << ": " << notMidi;
        EXPECT_EQ(std::ranges::count(refusal, '\n'), 0) << language << ": " << refusal;
        EXPECT_EQ(notMidi.substr(0, notMidi.find('\n')), refusal) << language;
        EXPECT_FALSE(refusal.empty()) << language;
        // The set drops duplicates, so its size reaches the number of languages only if no two
        // share a text.
        firstRows.insert(refusal);
    }
    // Each language has its own.
    EXPECT_EQ(firstRows.size(), app::languageCount);
    EXPECT_TRUE(firstRows.contains("This file is not supported."));
    EXPECT_THAT(titles(), IsEmpty());
}

TEST_F(Import, SetsEachDamagedListAside) {
    // The copies are not removed between the cases, so each damaged list has to get the next
    // number and leave the earlier copies as they are.
    int number = 0;
    for (const std::string& damaged :
         {R"([{"songName": "Mo)"s, "{}"s, std::string(100'000, '[') + std::string(100'000, ']')}) {
        data.write(listFile, damaged);
        EXPECT_THAT(titles(), IsEmpty());
        EXPECT_EQ(data.read(listFile + ".damaged" + std::to_string(++number)), damaged);
        // The s suffix keeps the zero byte: this is a string of three characters, where a plain
        // literal would end after two.
        EXPECT_EQ(data.read(listFile), "[]\0"s);
    }
}

TEST_F(Import, ADamagedByteCostsTheSongThatHoldsItAtMost) {
    const struct {
        std::string_view near;  ///< the damaged byte is the first of these in the second song's element
        char byte;
        std::vector<std::string> titles;
    } cases[]{
        {"Bee", '\xFF', {"Sea", "\uFFFDee", "Ant"}},
        {R"(","splitted)", '\xFF', {"Sea", "Ant"}},
        {R"({"fileName)", 'x', {"Sea", "Ant"}},
        {"song", '\0', {"Sea", "Ant"}},
        {"}", '\x01', {"Sea", "Ant"}},
    };
    for (const auto& [near, byte, kept] : cases) {
        data.write(listFile, "[]");
        // Frees the first number again, so that the copy checked below belongs to this case.
        runtime::files().remove(listFile + ".damaged1");
        for (const char* name : {"Ant.mid", "Bee.mid", "Sea.mid"}) ASSERT_TRUE(upload(name));
        const std::vector<SongEntry> songs = load_existing_arrayfrom_local_file();
        std::string list = data.read(listFile);
        // The list is saved oldest first: Ant, Bee, Sea. The first "},{" ends Ant, and two
        // characters on is the brace that opens Bee, so the search finds its text in Bee's element
        // and not in Ant's.
        list[list.find(near, list.find("},{") + 2)] = byte;
        data.write(listFile, list);

        // This first load does the repair. The loads after it read the repaired list, and the
        // neighbours must come out of it unchanged.
        ASSERT_EQ(titles(), kept) << near;
        EXPECT_EQ(load_existing_arrayfrom_local_file().front(), songs.front()) << near;
        EXPECT_EQ(load_existing_arrayfrom_local_file().back(), songs.back()) << near;
        // The copy holds the damaged bytes themselves, even where the damage cost just one letter
        // of a title.
        EXPECT_EQ(data.read(listFile + ".damaged1"), list) << near;
        ASSERT_TRUE(upload("Dog.mid"));
        EXPECT_EQ(titles().size(), kept.size() + 1) << near;
    }
}

// A value nested deeper than the list may be is refused by a load, so keeping it would set the list
// aside again at every start, and writing it back would exhaust the stack.
TEST_F(Import, ADamagedListKeepsOnlyWhatLoadsAndIsSetAsideOnce) {
    // With the list and the element around it, a value of depth 7 makes nine levels in all, which
    // still load. Depth 8 makes ten, and its element is dropped.
    constexpr int deepestValue = 7;  // with the list and the element, as deep as a list may nest
    const struct {
        int depth;  ///< of the brackets in the middle song's element
        std::vector<std::string> titles;
    } cases[]{
        {deepestValue, {"Sea", "Bee", "Ant"}},
        {deepestValue + 1, {"Sea", "Ant"}},
        {100'000, {"Sea", "Ant"}},
    };
    for (const auto& [depth, kept] : cases) {
        data.write(listFile, "[]");
        for (const char* copy : {".damaged1", ".damaged2"}) runtime::files().remove(listFile + copy);
        for (const char* name : {"Ant.mid", "Sea.mid"}) ASSERT_TRUE(upload(name));
        std::string list = data.read(listFile);
        // Inserted right before the brace that opens Sea, so the new text brings its own comma at
        // the end and stands in the middle.
        list.insert(
            list.find("},{") + 2,
            R"({"fileName":"userSongs/song90.sav","songName":"Bee","splitted_to_piano":false,"notes":)" +
                std::string(depth, '[') + std::string(depth, ']') + "},");
        data.write(listFile, list);

        // The first start may repair the list, and the next two must find it sound. If the repair
        // kept something that a load refuses, they would set it aside again and a second copy
        // would appear.
        for (int start = 1; start <= 3; ++start) ASSERT_EQ(titles(), kept) << depth << ", start " << start;
        const bool damaged = depth > deepestValue;
        // Reading a file that does not exist gives an empty string, so the empty case says that no
        // copy was made.
        EXPECT_EQ(data.read(listFile + ".damaged1"), damaged ? list : "") << depth;
        EXPECT_FALSE(runtime::files().exists(listFile + ".damaged2")) << depth;
        ASSERT_TRUE(upload("Dog.mid"));
        EXPECT_EQ(titles().size(), kept.size() + 1) << depth;
        EXPECT_EQ(titles().front(), "Dog") << depth;
    }
}

// Sound JSON of another shape than a list of song entries hides the songs as surely as a damaged byte.
TEST_F(Import, AListOfAnotherShapeIsSetAsideOnceAndKeepsEverySongEntry) {
    // The doubled braces are how fmt writes a single one; the lone pairs take the number and the
    // title.
    const auto entry = [](int number, std::string_view title) {
        return fmt::format(
            R"({{"fileName":"userSongs/song{}.sav","songName":"{}","splitted_to_piano":false}})", number,
            title);
    };
    const std::string ant = entry(0, "Ant"), bee = entry(1, "Bee"), sea = entry(2, "Sea");
    const auto list = [](const std::vector<std::string>& elements) {
        return fmt::format("[{}]", fmt::join(elements, ","));
    };
    // What is expected when the middle song is kept, and when it is lost between its two
    // neighbours.
    const std::vector<std::string> all{"Sea", "Bee", "Ant"}, outer{"Sea", "Ant"};
    const struct {
        std::string list;
        std::vector<std::string> titles;
        // Whether the list is set aside, which is not the same as losing a song. A missing title
        // is sound and gives "too early info", while a title of the wrong type is damage and gives
        // the file's name, "song1". A flag of 1 is sound, but 2 or "no" is damage. Without a
        // usable file name the element is lost, and a path with ".." in it counts as unusable.
        bool damaged;
    } cases[]{
        {list({ant, bee, sea}), all, false},
        {list({ant, R"({"fileName":"userSongs/song1.sav"})", sea}), {"Sea", "too early info", "Ant"}, false},
        {list({ant, R"({"fileName":"userSongs/song1.sav","songName":"Bee","splitted_to_piano":1})", sea}),
         all, false},
        {"[" + list({ant, bee, sea}) + "]", all, true},
        {list({ant, "[" + bee + "]", sea}), all, true},
        {R"({"songs":)" + list({ant, bee, sea}) + "}", all, true},
        {list({ant, "7", sea}), outer, true},
        {list({ant, R"("Bee")", sea}), outer, true},
        {list({ant, "null", sea}), outer, true},
        {list({ant, R"({"songName":"Bee","splitted_to_piano":false})", sea}), outer, true},
        {list({ant, R"({"fileName":1,"songName":"Bee","splitted_to_piano":false})", sea}), outer, true},
        {list(
             {ant, R"({"fileName":"userSongs/../Bee.sav","songName":"Bee","splitted_to_piano":false})", sea}),
         outer, true},
        {list({ant, R"({"fileName":"userSongs/song1.sav","songName":["Bee"],"splitted_to_piano":false})",
               sea}),
         {"Sea", "song1", "Ant"},
         true},
        {list({ant, R"({"fileName":"userSongs/song1.sav","songName":"Bee","splitted_to_piano":"no"})", sea}),
         all, true},
        {list({ant, R"({"fileName":"userSongs/song1.sav","songName":"Bee","splitted_to_piano":2})", sea}),
         all, true},
    };
    for (const auto& [shape, kept, damaged] : cases) {
        for (const char* copy : {".damaged1", ".damaged2"}) runtime::files().remove(listFile + copy);
        data.write(listFile, shape + '\0');

        for (int start = 1; start <= 3; ++start) EXPECT_EQ(titles(), kept) << shape << ", start " << start;
        EXPECT_EQ(data.read(listFile + ".damaged1"), damaged ? shape + '\0' : "") << shape;
        EXPECT_FALSE(runtime::files().exists(listFile + ".damaged2")) << shape;
        // Loading a sound list must not rewrite it, not even into the form that the game itself
        // would save.
        if (!damaged) {
            EXPECT_EQ(data.read(listFile), shape + '\0') << shape;
        }
        ASSERT_TRUE(upload("Dog.mid"));
        EXPECT_EQ(titles().front(), "Dog") << shape;
        EXPECT_EQ(titles().size(), kept.size() + 1) << shape;
    }
}

/// The list's text as an editor may have saved it.
enum class Encoding { utf8, utf8WithMark, utf16le, utf16be };

std::string encoded(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::utf8) return std::string(text);
    if (encoding == Encoding::utf8WithMark) return "\xEF\xBB\xBF" + std::string(text);
    const bool bigEndian = encoding == Encoding::utf16be;
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Appends one 16-bit unit in the chosen byte order.
    const auto unit = [&](char32_t value) {
        const char high = static_cast<char>(value >> 8), low = static_cast<char>(value & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    };
    for (const char32_t point : runtime::toCodePoints(text)) {
        if (point < 0x10000) {
            unit(point);
        } else {
            // A code point beyond 16 bits becomes two units of ten bits each. For U+1D11E, the
            // clef in a title below, the rest is D11E: its upper bits are 34 and its lower ten
            // 11E, which gives D834 and DD1E.
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

/// Every write of these files fails, as in a data folder that cannot be written: a file is written whole
/// under a temporary name first, and a folder that holds something stands in its way.
void blockWrites(const test::TempFolder& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        std::filesystem::create_directories(folder.path() + "/" + name + ".part/in the way");
}

void unblockWrites(const test::TempFolder& folder, const std::vector<std::string>& names) {
    // The blocking folder is not empty, so it has to be removed with its contents.
    for (const std::string& name : names) std::filesystem::remove_all(folder.path() + "/" + name + ".part");
}

// An entry whose title or flag cannot be used still names its song, which is on disk: it is kept with what
// a new import of that song would give, in every encoding that an editor may save the list in, whether or
// not the folder can be written.
TEST_F(Import, EveryEntryThatNamesAStoredSongIsKeptInEveryEncodingAndFolder) {
    // The title and the flag are inserted as raw JSON, so a string brings its own quotes and a
    // case can also pass a number, null or a list.
    const auto entry = [](int number, std::string_view title, std::string_view flag = "false") {
        return fmt::format(R"({{"fileName":"userSongs/song{}.sav","songName":{},"splitted_to_piano":{}}})",
                           number, title, flag);
    };
    // The neighbours hold letters beyond ASCII, one of them beyond 16 bits, so an encoding that is
    // read wrongly shows in their titles too.
    const std::string ant = entry(0, R"("Änt")"), sea = entry(2, R"("Sea 𝄞")");
    const struct {
        std::string bee;  ///< the middle element
        std::string title;
        bool split;
        bool damaged;
    } cases[]{
        {entry(1, R"("Bee")"), "Bee", false, false},
        {entry(1, R"("Bée")", "true"), "Bée", true, false},
        {entry(1, R"("true")", "1"), "true", true, false},
        {R"({"fileName":"userSongs/song1.sav","splitted_to_piano":0})", "too early info", false, false},
        {entry(1, "5"), "song1", false, true},
        {entry(1, "null", "true"), "song1", true, true},
        {entry(1, R"(["Bee"])"), "song1", false, true},
        {entry(1, R"({"songName":"Bee"})"), "song1", false, true},
        {entry(1, R"("")"), "song1", false, true},
        {entry(1, R"("Bee")", "2"), "Bee", false, true},
        {entry(1, R"("Bee")", R"("true")"), "Bee", false, true},
        {entry(1, R"("Bee")", "null"), "Bee", false, true},
        {entry(1, R"("Bee")", "[true]"), "Bee", false, true},
        {entry(1, R"("Bee")", "{}"), "Bee", false, true},
        {entry(1, R"("Bee")", R"("")"), "Bee", false, true},
        {entry(1, "7", "-1"), "song1", false, true},
        // Damaged JSON, which is read element by element.
        {entry(1, "null") + ", 7x", "song1", false, true},
    };
    // Both the list and its copy are blocked, so neither the setting aside nor the replacement can
    // go through.
    const std::vector<std::string> files{listFile, listFile + ".damaged1"};
    // The entries name songs that really are on disk, under the numbers 0 to 2.
    for (int number = 0; number < 3; ++number) data.write(importedSongPath(number), tune);
    for (const auto& [bee, title, split, damaged] : cases) {
        for (const Encoding encoding :
             {Encoding::utf8, Encoding::utf8WithMark, Encoding::utf16le, Encoding::utf16be}) {
            for (const bool writable : {true, false}) {
                const std::string shape = fmt::format("{}, encoding {}, {}", bee, static_cast<int>(encoding),
                                                      writable ? "writable" : "unwritable");
                runtime::files().remove(listFile + ".damaged1");
                const std::string text = fmt::format("[{},{},{}]", ant, bee, sea) + '\0';
                data.write(listFile, encoded(text, encoding));
                if (!writable) blockWrites(data, files);

                for (int start = 1; start <= 3; ++start) {
                    const std::vector<SongEntry> songs = load_existing_arrayfrom_local_file();
                    EXPECT_THAT(titles(), ElementsAre("Sea 𝄞", title, "Änt")) << shape << ", start " << start;
                    // The titles were already checked above. This only keeps songs[1] from being
                    // read in a list that is too short.
                    if (songs.size() != 3) continue;
                    EXPECT_EQ(songs[1].fileName, importedSongPath(1)) << shape;
                    EXPECT_EQ(songs[1].fileName_Text, split ? splitted_to_piano : noText) << shape;
                }
                // In a folder that cannot be written the repair happens in memory alone: the songs
                // are shown, but the damaged list stays where it is and no copy appears.
                const bool setAside = damaged && writable;
                EXPECT_EQ(data.read(listFile + ".damaged1"), setAside ? encoded(text, encoding) : "")
                    << shape;
                // A sound list is left as it was, and so is one that cannot be replaced.
                if (!setAside) {
                    EXPECT_EQ(data.read(listFile), encoded(text, encoding)) << shape;
                }

                const bool imported = upload("Dog.mid");
                EXPECT_EQ(imported, writable) << shape;
                if (!writable) {
                    EXPECT_THAT(game.dialogs.unanswered.back().text, HasSubstr("could not be saved"))
                        << shape;
                    // Once writing works again, the next import has to do what the loads could
                    // not: set the damaged list aside and save the kept songs together with the
                    // new one.
                    unblockWrites(data, files);
                    EXPECT_TRUE(upload("Dog.mid")) << shape;
                    EXPECT_EQ(data.read(listFile + ".damaged1"), damaged ? encoded(text, encoding) : "")
                        << shape;
                }
                // Written back in the game's own form.
                const std::string list = data.read(listFile);
                // The file is in the order of import, so the oldest song opens it and the new one
                // closes it, the reverse of what titles() gives.
                EXPECT_TRUE(list.starts_with(R"([{"fileName":"userSongs/song0.sav")")) << shape;
                EXPECT_TRUE(list.ends_with(R"("Dog","splitted_to_piano":false}])"s + '\0')) << shape;
                EXPECT_THAT(titles(), ElementsAre("Dog", "Sea 𝄞", title, "Änt")) << shape;
                EXPECT_FALSE(runtime::files().exists(listFile + ".damaged2")) << shape;
            }
        }
    }
    // What a new import of a stored song gives, here of one that was split when it was first imported.
    const Track hand = Track().note(0, 60, 10);
    // Storing merges the two hands into one track, so the stored bytes no longer show that the
    // song was split. Importing them again gives the file's name as title and no split, the same
    // values that replace an unusable title or flag.
    data.write(importedSongPath(1), convert_to_format_0(midiFile({hand, hand}))->bytes);
    ASSERT_TRUE(upload("userSongs/song1.sav", data.read(importedSongPath(1))));
    EXPECT_EQ(load_existing_arrayfrom_local_file().front().songName, "song1");
    EXPECT_EQ(load_existing_arrayfrom_local_file().front().fileName_Text, noText);
}

TEST_F(Import, PassesOverElementsThatNameNoImportedSong) {
    // An element needs a file name inside the folder of imported songs. A missing title is no
    // obstacle, so the last element stays, under the default title.
    data.write(
        listFile,
        R"([7, {"songName": "No file"}, {"songName": "Outside", "fileName": "userSongs/song/../../1.sav"},
                             {"fileName": "userSongs/song4.sav"}])");
    EXPECT_THAT(titles(), ElementsAre("too early info"));
}

class ImportOnDevice : public testing::TestWithParam<test::Kind> {};

TEST_P(ImportOnDevice, LeadsBackToTheMenuOnTheImportedSongs) {
    const test::TempFolder data, downloads;
    test::Game game(data, GetParam());
    game.reachMenu();
    const std::string path = downloads.write("Moon.mid", tune);
    if (GetParam() == test::Kind::desktop) {
        // On the desktop the choice must be ready before the import starts, because the picker is
        // answered within that call. On a phone the call just opens the picker, and the chosen
        // file arrives later through the listener.
        game.pick(path);
        import_midi_now();
    } else {
        import_midi_now();
        EXPECT_EQ(game.dialogs.filePickersOpened, 1);
        script_replace_oListener_NewMidiFile({"Moon.mid", path});
    }
    EXPECT_TRUE(runtime::screens().isChanging());
    // The import only asks for the change of screen; these frames carry it out.
    game.run(3);

    EXPECT_EQ(game.screen(), app::rm_MENU_LANDSCAPE);
    EXPECT_TRUE(app::global.new_import_message);
    EXPECT_EQ(app::Settings().number(app::playerSection, "category"), app::categoryImportedFiles);
    EXPECT_THAT(titles(), ElementsAre("Moon"));
}

// The prefix is left empty, and the function below names the runs after the device instead of by
// number.
INSTANTIATE_TEST_SUITE_P(, ImportOnDevice, testing::Values(test::Kind::phone, test::Kind::desktop),
                         [](const auto& run) {
                             return run.param == test::Kind::phone ? "phone" : "desktop";
                         });

}  // namespace
}  // namespace song
