// Turns a song into engraved columns and the table of its measures. Each staff moves through time by
// itself: a bunch accounts for the time up to its staff's next onset, as one written value plus tied
// notes or rests for what is left; bar lines fall where every staff has filled its measure.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "sheet/music.h"
#include "sheet/score.h"

namespace sheet {

/// Engraves the whole song as `readPlayed` reads it; the engraver then writes the score that it is given.
/// Inconsistencies found on the way go to `complain`.
Engraving engrave(const Score& score, const std::function<void(const std::string&)>& complain = {});

/// An entry of a staff's open beam group.
struct BeamEntry {
    int column = 0;
    double value = 0;
    double middle = 0;  ///< steps above the middle line
    int beams = 0;
    int lowest = 0;
    int highest = 0;
    bool restAfter = false;
    bool tuplet = false;
};

/// A note that sounds on into the staff's next bunch.
struct Remains {
    int midi = 60;
    double excess = 0;
    int column = 0;
    int note = 0;
};

struct TupletEntry {
    int column = 0;
    double length = 0;
};

enum class LastNote { last_note_normal = 1, last_note_no_next_onset = 2, last_note_stretched = 3 };

/// What one staff carries from bunch to bunch.
struct Stave {
    double timeline = 0;       ///< from the start of the measure
    double timeline_cumu = 0;  ///< from the start of the song
    std::vector<Remains> remains_each_channel;
    double length_of_total_remains = 0;  ///< the leftover
    double small_rests_convert_to_notes = 0;
    double previous_extended_time = 0;
    int prev_MO_real_note_index = 0;
    std::vector<BeamEntry> stave_beam_group;
    int stave_prev_beat = 0;
    int stave_prev_beat_tuplet = 0;
    std::vector<TupletEntry> stave_tuplet_group;
    std::vector<TupletEntry> stave_tuplet_redundant;
    Clef staves_clef = Clef::clef_treble;
    LastNote last_note_in_channel_state = LastNote::last_note_normal;
    double time_until_note_in_channel = 0;
    /// Accidentals written in this measure, at the key's own note of their letter.
    std::array<int, 150> marks{};
    std::vector<int> marked;
};

class Engraver {
public:
    Engraver(const Score& score, std::function<void(const std::string&)> complain);
    Engraving run();

private:
    // The measure builder.
    void open();
    void beginBars();
    void engraveSection(int section);
    void close();
    /// A note on a bar's first beat is written at the bar's start: what the written values of its staff
    /// leave over before it, the rounding of the song's ticks, stays in the bar before.
    bool startOnTheDownbeat(std::vector<std::pair<int, Bunch>>& entries, double onset);
    /// `onset` is the time of the new bunches, or -1 for rests up to each staff's first note.
    void execute_bunch(std::vector<std::pair<int, Bunch>> bunches, double onset = -1);
    void barline_suspect_check_timeline();
    void determine_clefs_next_measure(bool atStart);
    void check_if_time_sig_changes();
    void check_if_key_sig_changes();
    void execute_bunches_from_remains();
    void execute_bunches_from_new_info(std::vector<std::pair<int, Bunch>> bunches);
    void increase_index_if_all_chans_done();
    void finish_last_measure();
    void set_tuplet_and_beams_after_last_bar();
    double nextOnsetOf(int staff, int section) const;

    void execute_music_line(int measure);
    void execute_music_clef(const std::vector<Clef>& clefs);
    void execute_music_key(int key);
    void execute_music_time(int numerator, int denominator);
    void applyTime(int numerator, int denominator);
    void clearAccidentals();
    int appendObject(MusicObject object);
    BunchColumn& columnAt(int index);
    bool isFreeFor(int column, int staff);

    // The bunch chain.
    void build(int column, Bunch bunch, bool remains);
    void place(int column, Bunch bunch);
    bool add_small_rests_to_total_and_to_notes(Bunch& bunch);
    void combine_prev_remains_to_curr_bunch(Bunch& bunch);
    void last_note_fill_rests_to_end(Bunch& bunch, bool remains);
    void bunch_music_is_rest(Bunch& bunch);
    void fill_notes_on_account_of_rests(Bunch& bunch);
    void analyze_single_notes(Bunch& bunch);
    double adjust_most_short_to_possible_size(Bunch& bunch, double d, bool rest);
    void align_most_short_to_beat(Bunch& bunch);
    void extend_small_gap(Bunch& bunch);
    void adjust_most_short_to_measure(Bunch& bunch);
    void adjust_most_short_to_special_time_sig(Bunch& bunch);
    void deal_notes_longer_than_length_of_bunch(Bunch& bunch, int column);
    void finish_bunch_settings(Bunch& bunch, int column);
    double timeLeft(int staff) const;

    // Pitch.
    void get_spaces_note_depends_on_key(SingleNote& note, Stave& stave, bool single);
    void set_tie_place(Bunch& bunch, SingleNote& note);
    static void set_circles_type(Bunch& bunch);
    static void set_shift_of_accidentals(Bunch& bunch);

    // Beams and triplets.
    void check_tuplet_on_beat_end(int staff, int beatTuplet, int column, const Bunch* bunch, bool remains);
    void set_beam_properties(int staff, int beat);
    void push_to_beam_group(int staff, const Bunch& bunch, int column);
    void set_beam_group(int staff, const std::vector<BeamEntry>& group);
    bool deleteLeftover(int staff, const TupletEntry& entry);
    /// A member of a triplet, and the thirds of its beat from k up to `until`.
    struct Third {
        Bunch* bunch;
        double length;
        int k;
        int until;
        int column;
    };
    std::vector<Third> placeTriplet(int staff, const std::vector<TupletEntry>& members, double beatStart);
    bool fillsItsThirds(int staff, const std::vector<TupletEntry>& members, double beatStart);
    void rewriteTriplet(int staff, const std::vector<TupletEntry>& members, double beatStart);

    Bunch* bunchAt(int column, int staff);

    const Score score_;
    std::function<void(const std::string&)> complain_;
    Engraving out_;
    std::vector<Stave> stv_;
    int index_ = 0;
    int section_ = 0;  ///< the section being engraved
    std::vector<bool> hasTile_;
    double stave_timeline_smallest_ = 0;
    BunchColumn noBunches_;  ///< what a column of a bar line or a signature holds

    // The measure in force.
    int measure_number_ = 1;
    int numerator_ = 4;
    int denominator_ = 4;
    double measure_full_ = 4096;
    double beat_length_to_beam_ = 1024;
    double measure_begin_ = 0;  ///< where the measure begins on the staves' timelines: a short one later
    bool needs_update_ = false;
    int key_ = 0;
    std::array<int, 7> keyRow_{};
    std::vector<Clef> clef_determined_next_measure_;
    std::size_t bar_time_index_ = 0;
    std::size_t bar_key_index_ = 0;
    bool found_last_measure_ = false;
    bool finished_all_ = false;
    int index_of_last_line_ = 0;
    int index_real_notes_ = 0;
    std::vector<std::vector<Pair>> bunch_reference_;

    // Totals of the bunch whose notes are being spelled.
    int count_spaces_to_si_ = 0;
    int space_highest_ = -1000;
    int space_lowest_ = 1000;
};

/// Far more than the longest piano work has. A song that would need more, most of it silence, is written
/// up to there.
constexpr int mostMeasures = 10'000;
/// appTicks to a quarter note.
constexpr double quarter = 1024;
/// Nothing shorter is written.
constexpr double minimum_time_to_draw = 64;

/// The written values, longest first, and what each is drawn with.
double adjust_measure_to_possible_size(double time);
bool isDotted(double value);
std::string headFor(double value);
int get_beam_value(double value);
double get_beat_length_to_beam(int numerator, int denominator);
/// Chooses the rest glyph, the dot and the height of a rest by its written value.
void setRestGlyph(Bunch& bunch);
/// The flag of an unbeamed note of this written value; none for a quarter and longer.
std::string get_flag_direction(double value, bool down);

}  // namespace sheet
