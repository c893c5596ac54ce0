// A song file engraved as the game engraves it, and what a reader checks of the result.
#pragma once

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "sheet/engraver.h"
#include "sheet/layout.h"
#include "sheet/score_of_song.h"
#include "song/channels.h"
#include "song/cutter.h"
#include "song/opening.h"
#include "song/quantiser.h"
#include "song/reader.h"
#include "song/song_entry.h"
#include "support/song_files.h"

namespace test {

// Names are relative to BUILT_ASSETS, the form in which the catalogue gives them, so a song's
// entry name can be passed in unchanged.
inline std::string builtFile(const std::string& name) {
    return contentOf(std::filesystem::path(BUILT_ASSETS) / name);
}

/// The file names of the songs that come with the game, tab by tab.
inline std::vector<std::string> builtInSongs() {
    // Malformed JSON or a missing list_categories throws here, so a broken catalogue fails the
    // calling test instead of yielding an empty list.
    const auto lists = nlohmann::json::parse(builtFile("songs/catalogue.json")).at("list_categories");
    std::vector<std::string> names;
    constexpr std::size_t placeholderTabs = 2;
    for (std::size_t tab = placeholderTabs; tab < lists.size(); ++tab) {
        // A tab that fromFlatJson can't read adds no names and raises no error, so a caller has to
        // check how many songs it went through.
        const auto entries = song::fromFlatJson(lists[tab]).value_or(std::vector<song::SongEntry>{});
        for (const song::SongEntry& entry : entries) names.push_back(entry.fileName);
    }
    return names;
}

// Each stage is kept beside the one made from it, so that checks can compare them: notesAndHeads
// sets the score against the engraving.
struct EngravedSong {
    sheet::Score score;
    sheet::Engraving engraving;
    sheet::DisplayList list;
    std::vector<std::string> complaints;
};

/// Both hands of a built-in song, or the first part of an imported one, on the staves of sheet mode.
inline std::optional<EngravedSong> engraveSong(std::string_view bytes, bool imported,
                                               const sheet::Geometry& geometry = {}) {
    auto song = song::readSong(bytes);
    if (!song) return std::nullopt;
    const song::ChannelStatistics channels = song::surveyChannels(song->records, {.imported = imported});
    const song::PlayableChannels playable = song::listPlayable(channels);
    if (playable.count_active_channels() == 0) return std::nullopt;
    // The first entry of channels_available is allChannels, which stands for no staff of its own,
    // so the copy starts one past it.
    std::vector<int> staves(playable.channels_available.begin() + 1, playable.channels_available.end());
    int played = song::allChannels;
    // The comma keeps both assignments under the condition. With channels 1, 3 and 5 the staves
    // shrink to channel 1 and the cut follows channel 1; with one or two channels played stays
    // allChannels.
    if (staves.size() > 2) staves.resize(1), played = staves[0];

    const double grid = song::gridStep(64, song->quarterTicks, imported);
    // The records are changed in place, and this has to come before the opening and the cut are
    // worked out, or those would hold times off the grid that the score is given.
    song::quantise(song->records, grid);
    const song::Opening opening = song::findOpening(song->records);
    const song::Cut cut = song::cutSections(song->records, song::fallingNoteRule(channels, played, 0));

    EngravedSong engraved;
    engraved.score = sheet::scoreOf({.sections = cut.sections,
                                     .channels = staves,
                                     .quarterTicks = song->quarterTicks,
                                     .time_waste = song->time_waste,
                                     .barsFrom = song->barsFrom,
                                     .barsMayBeginAt = song->barsMayBeginAt,
                                     .grid = grid,
                                     .opening = opening,
                                     .imported = imported});
    // Engraving and layout report through the same callback, so complaints holds the problems of
    // both in the order they arose.
    const auto complain = [&](const std::string& problem) { engraved.complaints.push_back(problem); };
    engraved.engraving = sheet::engrave(engraved.score, complain);
    engraved.list = sheet::analyze_print_order(engraved.engraving, geometry, {}, complain);
    return engraved;
}

/// How many notes each staff begins, and how many heads it shows that continue no tie.
inline std::pair<int, int> notesAndHeads(const EngravedSong& song, int staff) {
    // A note written as two tied heads across a barline counts once, because its second head has
    // tied_end set; the two totals can therefore be compared directly.
    int notes = 0;
    for (const sheet::Onset& onset : song.score.onsets) notes += static_cast<int>(onset.notes[staff].size());
    int heads = 0;
    for (const sheet::MusicObject& object : song.engraving.music_object) {
        if (const auto* column = std::get_if<sheet::BunchColumn>(&object)) {
            if (const sheet::Bunch* bunch = column->at(staff)) {
                for (const sheet::SingleNote& note : bunch->full) heads += note.tied_end ? 0 : 1;
            }
        }
    }
    return {notes, heads};
}

/// The largest difference between what a staff's measure holds and its length, in appTicks.
inline double worstMeasure(const EngravedSong& song, int staff) {
    const auto& rows = song.engraving.barlines_info;
    double worst = 0;
    int measure = 0;
    double sum = 0;
    const auto close = [&] {
        // Measure 0 and the last row are left out. The size is cast before the subtraction, so an
        // empty table gives -1 and not a huge unsigned number.
        if (measure >= 1 && measure < static_cast<int>(rows.size()) - 1) {
            worst = std::max(worst, std::abs(sum - (rows[measure].bar_end - rows[measure].bar_start)));
        }
    };
    for (const sheet::MusicObject& object : song.engraving.music_object) {
        if (const auto* line = std::get_if<sheet::music_line>(&object)) {
            // The finished measure must be compared before its number and sum are overwritten.
            // Nothing is closed after the loop, so a measure counts once a later line follows it.
            close();
            measure = line->measure_number;
            sum = 0;
        } else if (const auto* column = std::get_if<sheet::BunchColumn>(&object)) {
            const sheet::Bunch* bunch = column->at(staff);
            if (!bunch || (bunch->is_rest_not_note && bunch->rest.empty())) continue;
            // Three triplet notes written as 240 each add 160 apiece, 480 in all.
            sum += bunch->in_triplet ? bunch->duration * 2 / 3 : bunch->duration;
        }
    }
    return worst;
}

inline bool closesItsLastBar(const EngravedSong& song) {
    // The engraving must hold at least one object, since back() on an empty vector is undefined.
    const auto* last = std::get_if<sheet::music_line>(&song.engraving.music_object.back());
    return last && last->line_type == sheet::LineType::line_type_final &&
           std::abs(song.engraving.timeLine_game_END - song.engraving.barlines_info.end()[-2].bar_end) < 1e-6;
}

}  // namespace test
