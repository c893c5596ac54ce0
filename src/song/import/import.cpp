/*
 * Takes a picked MIDI file through conversion, a check that it can be played, and storage under a
 * number of its own. Desktop and phone differ only in how the file is picked and in what is
 * restarted afterwards; both go through upload_new_file_dialog and then presentNewSong. Nothing is
 * written until the song has passed both checks, and each failure shows its message and returns
 * false.
 */
#include "song/import/import.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/global.h"
#include "app/storage/settings.h"
#include "app/text/translation.h"
#include "runtime/engine.h"
#include "runtime/utf8.h"
#include "song/dumps.h"
#include "song/import/converter.h"
#include "song/import/imported_list.h"
#include "song/loading.h"
#include "song/midi/file.h"
#include "song/reader.h"

namespace song {
namespace {

// Under this key the settings keep the number to try first for the next imported song.
constexpr std::string_view counterKey = "fileExtension";

std::string titleOf(std::string_view name) {
    const auto separator = name.find_last_of(runtime::isDesktop() ? "/\\" : "/");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    // Only the last extension goes: "My.Tune.mid" gives "My.Tune". A dot in first place is kept,
    // so ".mid" stays whole, and a name without a dot is left as it is.
    if (const auto dot = name.rfind('.'); dot > 0) name = name.substr(0, dot);
    return runtime::toUtf8(runtime::toCodePoints(name));
}

/// The counter starts again when the settings are erased, while the songs stay.
std::uint64_t firstFreeNumber() {
    constexpr double highestCounter = 1e9;
    const double counter = app::Settings().number(app::playerSection, counterKey, 0);
    std::set<std::string> listed;
    for (const SongEntry& entry : load_existing_arrayfrom_local_file()) listed.insert(entry.fileName);

    // A counter outside the range falls back to 0, which also keeps the cast to an integer well
    // defined.
    auto number = counter > 0 && counter < highestCounter ? static_cast<std::uint64_t>(counter) : 0;
    // A number is taken if its path is in the list or on disk. With the counter at 0 and songs 0
    // to 2 present, the search ends at 3.
    while (listed.contains(importedSongPath(number)) || runtime::files().exists(importedSongPath(number)))
        ++number;
    return number;
}

bool store(const ConvertedSong& song, const std::string& title) {
    const std::uint64_t number = firstFreeNumber();
    const std::string target = importedSongPath(number);
    if (!runtime::files().write(target, song.bytes)) return false;
    // The file is written before it is listed, so the list doesn't name a song that failed to
    // save; if listing fails, the file is removed again.
    if (!listImportedSong({title, target, song.splitted_to_piano})) {
        runtime::files().remove(target);
        return false;
    }
    // The counter moves on only after both steps succeed, so a failed import uses up no number.
    app::Settings().setNumber(app::playerSection, counterKey, static_cast<double>(number + 1));
    return true;
}

void showDiagnostics(const ConvertedSong& song) {
    runtime::dialogs().alert(fmt::format("quarter={}", midi::parseFile(song.bytes)->division));
    printBytes(song.bytes);
}

/// Whether a game could start the song: what every one would refuse is not worth listing.
bool isPlayable(const ConvertedSong& song) {
    const auto read = readSong(song.bytes);
    return read && refusalOf(*read, true) == Refusal::none;
}

// Returning false lets a caller report the failure and leave in one expression.
bool fail(const std::string& message) {
    runtime::dialogs().alert(message);
    return false;
}

/// The menu will open on the imported songs, scrolled to the top, where the new one announces itself.
void presentNewSong() {
    // The category is set both in memory and in the settings, while the two message flags are set
    // in memory only.
    app::global.category = app::categoryImportedFiles;
    app::global.new_import_message = true;
    app::global.new_import_expand = true;
    app::Settings settings;
    settings.setNumber(app::playerSection, "category", app::categoryImportedFiles);
    settings.setNumber("Category_y", fmt::format("_{}", app::categoryImportedFiles), 0);
}

}  // namespace

bool upload_new_file_dialog(std::string_view name, std::string_view path) {
    // A file that can't be read goes on as empty bytes, so it needs no branch of its own.
    const auto song = convert_to_format_0(runtime::readFile(path).value_or(""));
    if (!song) return fail(app::getTranslation("*not_supported_file", 3));
    // It may well be a standard MIDI file, which the rest of that message would ask for.
    if (!isPlayable(*song)) return fail(app::getTranslation("*not_supported_file"));
    if (app::global.debug_messages) showDiagnostics(*song);
    // fail() runs only when store() returned false, and its own false then becomes the result.
    return store(*song, titleOf(name)) || fail(app::getTranslation("*import_not_saved", 2));
}

void import_midi_now() {
    // The phone's picker gives no path here; its answer is handled by
    // script_replace_oListener_NewMidiFile.
    if (!runtime::isDesktop()) return runtime::dialogs().pickFile();
    const std::string path = runtime::dialogs().openFile("");
    // The path also serves as the name, since titleOf strips the folders. An empty path ends the
    // import without a message.
    if (path.empty() || !upload_new_file_dialog(path, path)) return;
    presentNewSong();
    runtime::screens().restartScreen();
}

void script_replace_oListener_NewMidiFile(const runtime::PickedFile& picked) {
    if (picked.path.empty() || !upload_new_file_dialog(picked.originalName, picked.path)) return;
    presentNewSong();
    runtime::screens().restartProgram();
}

}  // namespace song
