// Engraves MIDI files as a sheet-mode game does, on the scripted device, and counts what a reader of the
// sheet should not meet: bars that do not hold their meter, values of a 32nd or shorter, dots, ties over
// bar lines and downbeats written off their bar line. It also compares two saved reports, writes out
// whole engravings so that two builds can be diffed, and writes out the tiles of the built-in songs in
// every game.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ads/ad_manager.h"
#include "app/rooms.h"
#include "catalogue/songs/song_lists.h"
#include "game/landscape_game.h"
#include "portrait/tiles_game.h"
#include "replay/session.h"
#include "song/import/import.h"
#include "song/import/imported_list.h"

namespace {

namespace fs = std::filesystem;

/// A sixteenth, in appTicks: a written value below it is short, and a downbeat this near its bar line
/// but off it was meant on it.
constexpr double sixteenth = 256;
/// Written values that should add up, but come out of divisions.
constexpr double tolerance = 1e-6;

// ---- The game ----

/// A data folder of its own, removed with it.
class ScratchFolder {
public:
    // mkdtemp fills in the six X's in place and creates the folder, so the pattern has to be a
    // writable string, and two runs at once get different folders.
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "quorvel-sheet-report-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of a
        // destructor.
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// The whole game on the scripted device, at its menu, on a data folder of its own.
class Game : private ScratchFolder, public replay::Session {
public:
    // Bases are built in the order they are listed, so the folder exists before the Session gets
    // its path, and it is removed after the engine has gone.
    Game() : Session({.dataFolder = path().string(), .sound = false}) {
        runUntil([] { return runtime::screens().current() == app::rm_MENU_LANDSCAPE; });
        // The ad manager starts with the menu, and asks a few frames later.
        runUntil([] {
            return !runtime::find<ads::oAdsMaker>() || ads::global.openConsentForm ||
                   ads::global.after_consent_stage;
        });
        while (!dialogs.unanswered.empty()) answer(false);
        // answer() has only posted the refusals; this frame delivers them before the room is
        // checked.
        run();
        if (runtime::screens().current() != app::rm_MENU_LANDSCAPE) throw std::runtime_error("no menu");
    }

    /// Imports a file from elsewhere as a player does; the path by which the menu then plays it, or none
    /// when the import refuses it.
    std::optional<std::string> importFile(const fs::path& file) {
        if (!song::upload_new_file_dialog(file.filename().string(), file.string())) return std::nullopt;
        return song::importedSongPath(0);
    }

    /// Starts the song in one of the replay tool's modes; false when the game refuses it.
    bool open(std::string_view mode, const std::string& path) {
        play(mode, path);
        const std::string_view room = mode == "tiles" ? app::rm_GAME_PORTRAIT : app::rm_GAME_LANDSCAPE;
        // The wait ends in the mode's room or at a dialog, which is taken as a refusal. Reaching
        // neither within 600 frames counts as refused too.
        const bool opened =
            runUntil([&] { return runtime::screens().current() == room || !dialogs.unanswered.empty(); }) &&
            runtime::screens().current() == room;
        // Two more frames pass before the handler or the scene is looked for; a room that still
        // has none counts as refused.
        run(2);
        return opened && (mode == "tiles" ? portrait::handler() != nullptr : scene() != nullptr);
    }

    // Looks the controller up anew at each call, and gives null when there is none or it has no
    // scene. The pointer belongs to the running game and must not be kept beyond it.
    static const game::Scene* scene() {
        const auto* controller = runtime::find<game::oGameLandscape>();
        return controller && controller->scene() ? &*controller->scene() : nullptr;
    }

    /// The songs that come with the game, each once, in name order.
    static std::vector<std::string> builtInSongs() {
        // The set drops songs that the lists name twice and sorts the rest, which keeps two runs
        // comparable.
        std::set<std::string> names;
        for (const song::SongEntry& entry : catalogue::all_listSongs_zub()) {
            if (!song::isImportedSongPath(entry.fileName) && entry.fileName.ends_with(".mid"))
                names.insert(entry.fileName);
        }
        return {names.begin(), names.end()};
    }

private:
    // The condition is asked before each frame, so one that already holds costs no frame, and once
    // more after the last.
    bool runUntil(const std::function<bool()>& condition, int mostFrames = 600) {
        for (int frame = 0; frame < mostFrames; ++frame) {
            if (condition()) return true;
            run();
        }
        return condition();
    }
};

/// Holds what the game writes to standard error meanwhile.
class Overheard {
public:
    Overheard() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        if (!file_ || saved_ < 0) throw std::runtime_error("cannot hold standard error");
        // Text buffered until now belongs to the real standard error, so it is flushed before the
        // descriptor is turned to the file. saved_ keeps the way back.
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    Overheard(const Overheard&) = delete;
    Overheard& operator=(const Overheard&) = delete;
    ~Overheard() {
        restore();
        std::fclose(file_);
    }

    std::vector<std::string> lines() {
        // Ends the holding: restore() flushes the last text into the file, and the caller can
        // print to the real standard error again.
        restore();
        std::rewind(file_);
        std::vector<std::string> lines;
        std::string line;
        for (int c = 0; (c = std::fgetc(file_)) != EOF;) {
            if (c != '\n') {
                line += static_cast<char>(c);
                continue;
            }
            lines.push_back(std::exchange(line, ""));
        }
        return lines;
    }

private:
    void restore() {
        // A saved_ of -1 marks the work as done, for both lines() and the destructor come through
        // here.
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(std::exchange(saved_, -1));
    }

    std::FILE* file_;
    int saved_;
};

struct Sheet {
    sheet::Engraving engraving;
    /// What the engraver found inconsistent on the way.
    std::vector<std::string> complaints;
};

/// The song's sheet as a sheet-watch game engraves it: a file from elsewhere is imported first. None
/// when the import or the game refuses it.
std::optional<Sheet> sheetOf(const std::string& builtIn, const fs::path& file) {
    Overheard overheard;
    std::optional<Sheet> sheet;
    {
        // The inner block closes the game before its words are read, so those it writes while
        // closing are held as well. Sheet stores the engraving by value, which lets it outlast the
        // game.
        Game game;
        std::optional<std::string> path = builtIn;
        if (builtIn.empty()) path = game.importFile(file);
        // After a refused import path is none, and a refused song stops at open(); scene() is
        // dereferenced only once open() has found it.
        if (path && game.open("sheet-watch", *path) && Game::scene()->sheet)
            sheet = Sheet{Game::scene()->sheet->page().engraving(), {}};
    }
    constexpr std::string_view sheetSays = "The sheet: ";
    for (const std::string& line : overheard.lines()) {
        // The engraver's lines lose their prefix and travel with the sheet. Other lines, and the
        // engraver's own when there is no sheet, go to the real standard error, which lines() has
        // put back before the loop begins.
        if (sheet && line.starts_with(sheetSays)) {
            sheet->complaints.push_back(line.substr(sheetSays.size()));
        } else {
            fmt::print(stderr, "{}\n", line);
        }
    }
    return sheet;
}

/// A song to engrave: a built-in one by its path in the catalogue, or a file below the folder.
struct Source {
    std::string name;     ///< as the report names it
    std::string builtIn;  ///< empty for a file
    fs::path file;
};

std::vector<Source> sourcesOf(const std::optional<std::string>& folder) {
    std::vector<Source> sources;
    if (!folder) {
        Game game;
        for (const std::string& path : Game::builtInSongs()) sources.push_back({path, path, {}});
        return sources;
    }
    for (const fs::path& path : fs::recursive_directory_iterator(*folder)) {
        std::string extension = path.extension().string();
        std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if ((extension == ".mid" || extension == ".midi") && fs::is_regular_file(path))
            sources.push_back({fs::relative(path, *folder).generic_string(), "", path});
    }
    // A directory is walked in no set order; sorting gives two runs their rows in the same order.
    std::ranges::sort(sources, {}, &Source::name);
    if (sources.empty()) throw std::runtime_error("there is no MIDI file in " + *folder);
    return sources;
}

// ---- Reading an engraving ----

/// What is drawn of a bunch: a rest too short to write is not.
bool isWritten(const sheet::Bunch& bunch) {
    return !bunch.is_rest_not_note || !bunch.rest.empty();
}

/// The time that a written bunch takes in its bar.
double timeOf(const sheet::Bunch& bunch) {
    // A triplet eighth is written as 512 but takes 341.33, so that three of them fill the 1024 of
    // a quarter.
    return bunch.in_triplet ? bunch.duration * 2 / 3 : bunch.duration;
}

bool beginsNotes(const sheet::Bunch& bunch) {
    // One fresh note is enough: a chord of two held notes and a new one begins notes, a chord of
    // nothing but tie ends does not.
    return !bunch.is_rest_not_note &&
           std::ranges::any_of(bunch.full, [](const auto& note) { return !note.tied_end; });
}

/// Calls `bar` at each bar line, then `bunch` with each written bunch of the bar that it opens.
void walk(const sheet::Engraving& engraving, const std::function<void(int measure)>& bar,
          const std::function<void(int staff, const sheet::Bunch&)>& bunch) {
    // Relies on a bar line standing ahead of the columns of its bar. A staff without a bunch in a
    // column gives null and is passed over, as is a rest that is not drawn.
    for (const sheet::MusicObject& object : engraving.music_object) {
        if (const auto* line = std::get_if<sheet::music_line>(&object)) bar(line->measure_number);
        const auto* column = std::get_if<sheet::BunchColumn>(&object);
        if (!column) continue;
        for (int staff = 0; staff < engraving.staves; ++staff) {
            if (const sheet::Bunch* found = column->at(staff); found && isWritten(*found))
                bunch(staff, *found);
        }
    }
}

// Must keep the order of Count, for headings and cells are printed by position. Adding or removing
// an entry also makes readReport() refuse the reports saved before.
constexpr std::array<const char*, 7> countNames{
    "bars", "bars off their meter", "notes of a 32nd or shorter",  "rests of a 32nd or shorter",
    "dots", "ties over bar lines",  "downbeats off their bar line"};
using Counts = std::array<long, countNames.size()>;
// verdictOf() starts its loop at offMeter to leave the bars out, so bars has to stay first and
// offMeter second.
enum Count { bars, offMeter, shortNotes, shortRests, dots, tiesOver, downbeatsOff };

/// What one staff has written of the bar in hand.
struct StaffBar {
    double written = 0;
    bool notesBegun = false;  ///< some note of the bar is struck in it
    // True from a bar line until the staff's first notes after it; a tie that ends on those has
    // crossed the line.
    bool lineSinceNotes = false;
    const sheet::Bunch* last = nullptr;
    double lastAt = 0;
};

Counts countsOf(const sheet::Engraving& engraving) {
    Counts counts{};
    const auto& rows = engraving.barlines_info;
    std::vector<StaffBar> staves(static_cast<std::size_t>(engraving.staves));
    int measure = 0;
    const auto closeBar = [&] {
        // The first and the last row are left out: with six rows, measures 1 to 4 are judged. This
        // also skips the call at the first bar line, when measure is still 0.
        if (measure < 1 || measure >= static_cast<int>(rows.size()) - 1) return;
        const double length = rows[measure].bar_end - rows[measure].bar_start;
        for (StaffBar& staff : staves) {
            // A difference of up to one appTick passes, since thirds may not add up exactly. Each
            // staff counts for itself, so a bar that is off on two staves adds 2.
            counts[offMeter] += std::abs(staff.written - length) > 1 ? 1 : 0;
            // A note struck just before the bar line, and held over it.
            const bool early = staff.last && beginsNotes(*staff.last) && staff.lastAt > tolerance &&
                               length - staff.lastAt < sixteenth &&
                               std::ranges::any_of(staff.last->full, &sheet::SingleNote::tie_start);
            // In a bar of 4096 appTicks, a note struck at 3968 and tied on lies 128 before the
            // line and counts. One at 3840 is a full sixteenth away and does not. A bunch that
            // starts the bar is left out, however short the bar is.
            counts[downbeatsOff] += early ? 1 : 0;
        }
    };
    walk(
        engraving,
        [&](int number) {
            // The bar line settles the bar before it, so this has to run before measure and the
            // staves are overwritten.
            closeBar();
            measure = number;
            for (StaffBar& staff : staves) staff = {.lineSinceNotes = true};
        },
        [&](int index, const sheet::Bunch& bunch) {
            StaffBar& staff = staves[index];
            // The written value is judged, not the time it takes: a triplet sixteenth lasts 170.67
            // but is written as 256, and so is not short. A plain 32nd, at 128, is.
            const bool isShort = bunch.duration < sixteenth - tolerance;
            counts[bunch.is_rest_not_note ? shortRests : shortNotes] += isShort ? 1 : 0;
            counts[dots] += bunch.isDot ? 1 : 0;
            if (!bunch.is_rest_not_note) {
                // Counts notes, not chords: three held notes in one chord add 3. A tie that ends
                // on a later bunch of the bar has not crossed the line.
                if (staff.lineSinceNotes)
                    counts[tiesOver] += std::ranges::count_if(bunch.full, &sheet::SingleNote::tied_end);
                staff.lineSinceNotes = false;
                // The first note struck in the bar, just after its bar line, behind rests or held notes.
                if (beginsNotes(bunch) && !staff.notesBegun) {
                    staff.notesBegun = true;
                    // Behind a rest of 128 the note counts, behind one of 256 it does not, nor
                    // does it on the line itself, where written is 0.
                    counts[downbeatsOff] += staff.written > tolerance && staff.written < sixteenth ? 1 : 0;
                }
            }
            staff.last = &bunch;
            // Taken before the bunch's own time is added, so lastAt is where the bunch begins, not
            // where it ends.
            staff.lastAt = staff.written;
            staff.written += timeOf(bunch);
        });
    counts[bars] = engraving.lastMeasure();
    return counts;
}

std::string clefName(sheet::Clef clef) {
    return clef == sheet::Clef::clef_treble ? "treble" : "bass";
}

std::string noteOf(const sheet::SingleNote& note) {
    std::string text = fmt::format("{}{}", note.midi_num, note.noteName);
    if (note.accidental_show) text += fmt::format("({})", note.accidental_val);
    // A leading tilde marks a note held from before, a trailing one a note held on: a 60 named C
    // in the middle of a tie reads ~60C~.
    if (note.tied_end) text = "~" + text;
    if (note.tie_start) text += "~";
    return text;
}

std::string bunchOf(const sheet::Bunch& bunch) {
    std::string text = fmt::format("{} {}{}", bunch.is_rest_not_note ? "rest" : "note", bunch.duration,
                                   bunch.isDot ? "." : "");
    // dumpOf() goes over the columns itself instead of through walk(), so rests that are not drawn
    // get here too and are marked.
    if (bunch.is_rest_not_note && bunch.rest.empty()) text += " unwritten";
    if (bunch.in_triplet) text += " triplet";
    if (bunch.beamed) text += fmt::format(" beam {}", bunch.private_beam_value);
    if (!bunch.flag.empty()) text += " flag";
    for (const sheet::SingleNote& note : bunch.full) text += " " + noteOf(note);
    return text;
}

/// The whole engraving, a line an object: bar lines with their measure's times, signatures, clefs, and
/// each staff's bunch of a column.
std::string dumpOf(const sheet::Engraving& engraving) {
    // fmt prints a floating-point value with the digits needed to read it back exactly, so even a
    // tiny shift shows in a diff.
    std::string out = fmt::format("staves {} channels {} end {}\n", engraving.staves,
                                  fmt::join(engraving.channels, " "), engraving.timeLine_game_END);
    const auto& rows = engraving.barlines_info;
    for (const sheet::MusicObject& object : engraving.music_object) {
        if (const auto* line = std::get_if<sheet::music_line>(&object)) {
            const int m = line->measure_number;
            if (line->line_type == sheet::LineType::line_type_final) out += "final ";
            out += fmt::format("bar {}", m);
            // The same range as in countsOf(); a bar line whose measure falls outside it is
            // written with its number alone.
            if (m >= 1 && m < static_cast<int>(rows.size()) - 1)
                out +=
                    fmt::format(" from {} to {} key {}", rows[m].bar_start, rows[m].bar_end, rows[m].bar_key);
            out += "\n";
        } else if (const auto* key = std::get_if<sheet::music_key>(&object)) {
            out += fmt::format("  key {}\n", key->key_signature_value);
        } else if (const auto* time = std::get_if<sheet::music_time>(&object)) {
            out += fmt::format("  time {}/{}\n", time->num_up, time->num_down);
        } else if (const auto* clefs = std::get_if<sheet::music_clef>(&object)) {
            out += "  clef";
            for (const sheet::Clef clef : clefs->new_array_staves) out += " " + clefName(clef);
            out += "\n";
        } else if (const auto* column = std::get_if<sheet::BunchColumn>(&object)) {
            for (int staff = 0; staff < engraving.staves; ++staff) {
                if (const sheet::Bunch* bunch = column->at(staff))
                    out += fmt::format("  {}: {}\n", staff, bunchOf(*bunch));
            }
        }
    }
    return out;
}

// ---- Reports ----

using Row = std::optional<Counts>;  ///< none for a song that the game refuses

std::string rowOf(const std::string& name, const Row& row) {
    // A refused song has one cell in place of the seven counts, and readReport() tells the two
    // shapes apart by that word.
    if (!row) return fmt::format("| {} | refused |\n", name);
    return fmt::format("| {} | {} |\n", name, fmt::join(*row, " | "));
}

std::string headerOf(const std::string& first) {
    std::string rule = "|";
    // The text may hold two headings: "file | verdict" has one divider, so the rule gets 7 + 1 + 1
    // = 9 columns.
    const auto columns = countNames.size() + 1 + std::ranges::count(first, '|');
    for (std::size_t k = 0; k < columns; ++k) rule += "---|";
    return fmt::format("| {} | {} |\n{}\n", first, fmt::join(countNames, " | "), rule);
}

void report(const std::vector<Source>& sources) {
    fmt::print("{}", headerOf("file"));
    Counts total{};
    for (const Source& source : sources) {
        const auto sheet = sheetOf(source.builtIn, source.file);
        Row row;
        if (sheet) {
            // Kept off standard output, so that a report saved from there holds the table alone.
            for (const std::string& complaint : sheet->complaints)
                fmt::print(stderr, "{}: {}\n", source.name, complaint);
            row = countsOf(sheet->engraving);
            for (std::size_t k = 0; k < total.size(); ++k) total[k] += (*row)[k];
        }
        fmt::print("{}", rowOf(source.name, row));
        std::fflush(stdout);
    }
    // This row also shows that the run reached its end, for readReport() refuses a file without
    // it.
    fmt::print("{}", rowOf("total", total));
}

void dump(const std::vector<Source>& sources) {
    for (const Source& source : sources) {
        const auto sheet = sheetOf(source.builtIn, source.file);
        fmt::print("# {}\n", source.name);
        if (sheet) {
            fmt::print("{}", dumpOf(sheet->engraving));
            // Here the complaints are part of the output, so a change in them shows in a diff as
            // well.
            for (const std::string& complaint : sheet->complaints) fmt::print("complaint: {}\n", complaint);
        } else {
            fmt::print("refused\n");
        }
        std::fflush(stdout);
    }
}

std::map<std::string, Row> readReport(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::map<std::string, Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        // A row begins with a divider, so its first cell is empty and the name is cells[1].
        // Nothing follows the last divider, and getline gives no cell for it.
        for (std::string cell; std::getline(cellsOf, cell, '|');) {
            const auto first = cell.find_first_not_of(' ');
            cells.push_back(
                first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        }
        // "", name, then the counts or "refused".
        if (cells.size() < 3 || cells[1].empty() || cells[1] == "file" || cells[1].starts_with("---"))
            continue;
        if (cells[2] == "refused") {
            // The song stays in the map without counts, which compare() tells apart from a song
            // that is absent.
            rows[cells[1]] = std::nullopt;
            continue;
        }
        // The empty cell, the name and seven counts make nine. What compare() prints has a verdict
        // column as well, and so is refused here.
        if (cells.size() != 2 + countNames.size())
            throw std::runtime_error(path + " is not a report: " + line);
        Counts counts{};
        for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = std::stol(cells[2 + k]);
        rows[cells[1]] = counts;
    }
    if (!rows.contains("total")) throw std::runtime_error(path + " is not a report: it has no total");
    return rows;
}

/// Fewer of every count but the bars is better.
std::string verdictOf(const Row& before, const Row& after) {
    // compare() hands over rows that differ, so at most one of the two is refused.
    if (!before || !after) return before ? "now refused" : "no longer refused";
    bool better = false;
    bool worse = false;
    // Rows that differ in nothing but the number of bars come out as "same counts".
    for (std::size_t k = offMeter; k < before->size(); ++k) {
        better |= (*after)[k] < (*before)[k];
        worse |= (*after)[k] > (*before)[k];
    }
    return better && worse ? "mixed" : better ? "better" : worse ? "worse" : "same counts";
}

std::string cellsOf(const Row& before, const Row& after) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < countNames.size(); ++k) {
        const auto was = before ? fmt::format("{}", (*before)[k]) : "-";
        const auto is = after ? fmt::format("{}", (*after)[k]) : "-";
        // A count that went from 5 to 3 reads "5 > 3", an unchanged 5 stays "5", and a song no
        // longer refused reads "- > 3".
        cells.push_back(was == is ? was : was + " > " + is);
    }
    return fmt::format("{}", fmt::join(cells, " | "));
}

void compare(const std::string& beforePath, const std::string& afterPath) {
    const auto before = readReport(beforePath);
    const auto after = readReport(afterPath);
    std::set<std::string> names;
    for (const auto& [name, row] : before) names.insert(name);
    for (const auto& [name, row] : after) names.insert(name);
    // Left in, the total would be compared and counted as a file; it gets its own row after the
    // loop.
    names.erase("total");
    std::map<std::string, int> verdicts;
    fmt::print("{}", headerOf("file | verdict"));
    for (const std::string& name : names) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        if (was == before.end() || is == after.end()) {
            fmt::print("| {} | {} |\n", name,
                       was == before.end() ? "only in the second" : "only in the first");
            ++verdicts["in one report only"];
            continue;
        }
        // Two refusals are equal as well: such a song gets no row, but still counts in the number
        // of files.
        if (was->second == is->second) continue;
        const std::string verdict = verdictOf(was->second, is->second);
        ++verdicts[verdict];
        fmt::print("| {} | {} | {} |\n", name, verdict, cellsOf(was->second, is->second));
    }
    const Row& totalBefore = before.at("total");
    const Row& totalAfter = after.at("total");
    fmt::print("| total | {} | {} |\n",
               totalBefore == totalAfter ? "equal" : verdictOf(totalBefore, totalAfter),
               cellsOf(totalBefore, totalAfter));
    std::vector<std::string> said;
    said.reserve(verdicts.size());
    int differ = 0;
    for (const auto& [verdict, count] : verdicts) {
        said.push_back(fmt::format("{} {}", count, verdict));
        differ += count;
    }
    // With 40 names this can read "3 of 40 files differ: 2 better, 1 worse"; the map puts the
    // verdicts in alphabetical order.
    fmt::print("\n{} of {} files differ{}{}\n", differ, names.size(), said.empty() ? "" : ": ",
               fmt::join(said, ", "));
}

// ---- Tiles ----

constexpr std::array<std::string_view, 6> tileModes{"watch",       "practice",       "master",
                                                    "sheet-watch", "sheet-practice", "tiles"};

std::string fallingTiles(const game::Scene& scene) {
    std::string out;
    for (const game::Tile& tile : scene.strip.tiles()) {
        out += fmt::format(
            "{} note {} channel {} at {} y {} height {} lead {} bunch {}+{} records {}+{}{}{}\n", tile.myID,
            tile.noteOfSection_original, tile.channel_of_tile, tile.time_of_tile, tile.yOriginal,
            tile.myOriginalSpriteHeight, tile.height_of_leading_note, tile.id_of_first_in_bunch,
            tile.number_of_tiles_in_bunch, tile.indexStart, tile.triggerListSize,
            tile.is_introduction ? " introduction" : "", tile.articulation_chan3 ? " ornament" : "");
    }
    return out;
}

std::string portraitTiles(const portrait::oGame_Portrait& game) {
    std::string out;
    for (const portrait::ob& tile : game.inst) {
        out += fmt::format(
            "{} section {} length {} y {} height {} drawn {} x {} width {} column {} next {} fires {}\n",
            tile.myID, tile.section, tile.myLength, tile.yOriginal, tile.myOriginalSpriteHeight, tile.height,
            tile.x, tile.width, tile.column, tile.next, fmt::join(tile.triggerArray, " "));
    }
    return out;
}

void tiles() {
    std::vector<std::string> songs;
    {
        // The block ends this game before the next one starts. runtime::screens() and
        // runtime::find() are not told which session is meant, so there should be one at a time.
        Game game;
        songs = Game::builtInSongs();
    }
    for (const std::string& path : songs) {
        for (const std::string_view mode : tileModes) {
            // A new game for each song and mode comes with a new data folder, so nothing saved
            // during one listing reaches the next.
            Game game;
            fmt::print("# {} {}\n", path, mode);
            if (!game.open(mode, path)) {
                fmt::print("refused\n");
            } else if (mode == "tiles") {
                // open() has returned true, so the handler, or the scene in the other modes, is
                // known to be there.
                fmt::print("{}", portraitTiles(*portrait::handler()));
            } else {
                fmt::print("{}", fallingTiles(*Game::scene()));
            }
            std::fflush(stdout);
        }
    }
}

}  // namespace

// The try covers the whole body, so a command that throws a standard exception ends with one line
// on standard error and exit status 1.
int main(int argc, char** argv) try {
    CLI::App commandLine(
        "Engraves MIDI files as a sheet-mode game does, and counts what a reader of the sheet should not "
        "meet; compares two such reports; or writes out whole engravings, or the tiles of the built-in "
        "songs in every game, for two builds to be diffed.");
    commandLine.require_subcommand(1);
    // Shared by report and dump, of which one run takes at most one. Without a folder it stays
    // none, and sourcesOf() turns to the built-in songs.
    std::optional<std::string> folder;
    const auto addFolder = [&](CLI::App* mode) {
        mode->add_option(
                "FOLDER", folder,
                "The MIDI files below it (.mid, .midi), each imported as a player would; without it, "
                "the songs that come with the game")
            ->check(CLI::ExistingDirectory);
    };
    CLI::App* reportMode = commandLine.add_subcommand(
        "report",
        "A row a file and a total: its bars, the bars whose written values do not add up to their meter on "
        "a staff, the notes and the rests of a 32nd or shorter, the dots, the ties over bar lines, and the "
        "downbeats written less than a 16th after their bar line or struck less than a 16th before it and "
        "held over it");
    addFolder(reportMode);
    CLI::App* dumpMode = commandLine.add_subcommand(
        "dump", "Every file's engraving, a line a bar line, signature, clef and bunch of each staff");
    addFolder(dumpMode);
    std::string before;
    std::string after;
    CLI::App* compareMode =
        commandLine.add_subcommand("compare", "The files and the totals of two saved reports that differ");
    compareMode->add_option("BEFORE", before, "A saved report")->required()->check(CLI::ExistingFile);
    compareMode->add_option("AFTER", after, "A saved report")->required()->check(CLI::ExistingFile);
    CLI::App* tilesMode = commandLine.add_subcommand(
        "tiles",
        "The tiles of every built-in song in watch, practice, master, both sheet modes and the tiles game");
    // The macro itself returns from main() on a bad command line and after printing the help, so
    // the commands below run on checked arguments.
    CLI11_PARSE(commandLine, argc, argv);

    if (*reportMode) report(sourcesOf(folder));
    if (*dumpMode) dump(sourcesOf(folder));
    if (*compareMode) compare(before, after);
    if (*tilesMode) tiles();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvel-sheet-report: {}\n", error.what());
    return 1;
}
