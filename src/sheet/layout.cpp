/*
 * Turns the engraving's bar lines, clefs, keys, times, notes and rests into a flat list of draw
 * items with page coordinates. One pass moves a cursor rightwards from the stave's start; each
 * handler places its items there and moves the cursor on. The objects must be laid in order, since
 * later ones read what earlier ones left behind: the clefs in force, the open ties, the rests
 * still to be centred, and the stem ends that a beam's bunches write into the engraving itself.
 * When the pass is done, the height of the visible band is measured from the finished list.
 */
#include "sheet/layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "sheet/glyphs.h"
#include "sheet/keys.h"

namespace sheet {

double Geometry::shift_stem() const {
    return std::floor(0.7875 * note_width);
}
double Geometry::shift_circle_right() const {
    return std::floor(0.725 * note_width);
}
// Floor rounds a negative shift away from zero, so a note width of 20 gives -14 here (from -13.5),
// and the shift to the right gives 14 (from 14.5).
double Geometry::shift_circle_left() const {
    return std::floor(-0.675 * note_width);
}
// Lengthens a stem into a beam that is one head height thick. The tenth left over keeps the stem's
// end inside the beam's far edge.
double Geometry::head_hight_almost() const {
    return std::floor(0.9 * head_hight);
}

namespace {

// One object serves one run: the open ties, clefs and note extremes are not reset, and the
// finished list is moved out at the end. It holds references to the engraving and the geometry,
// which must outlive it.
class Layout {
public:
    Layout(Engraving& engraving, const Geometry& geometry, const Band& band,
           std::function<void(const std::string&)> complain)
        : e_(engraving),
          g_(geometry),
          band_(band),
          complain_(std::move(complain)),
          arcs_(static_cast<std::size_t>(engraving.staves)) {
        // Calling an empty std::function throws, so a missing callback becomes one that does
        // nothing and later calls need no test.
        if (!complain_) complain_ = [](const std::string&) {};
        // Bar rows are indexed by measure number, so row 1 holds the opening clefs. The resize
        // gives a treble clef to each staff the row leaves out.
        if (e_.barlines_info.size() > 1) clefs_ = e_.barlines_info[1].bar_clefs;
        clefs_.resize(static_cast<std::size_t>(e_.staves), Clef::clef_treble);
    }

    // Lays the objects from left to right, reports the ties that found no end, and then measures
    // the band, which needs the complete list.
    DisplayList run() {
        // A head, its stem and often a sign, a dot, a ledger line or a tie; a few for each column.
        constexpr std::size_t itemsANote = 4;
        constexpr std::size_t itemsAColumn = 3;
        std::size_t notes = 0;
        for (const MusicObject& object : e_.music_object) {
            if (const auto* column = std::get_if<BunchColumn>(&object)) {
                for (const auto& slot : column->staves) {
                    for (const Bunch& bunch : slot) notes += bunch.full.size();
                }
            }
        }
        // An estimate to save reallocations, not a limit: 100 notes among 50 objects reserve 100 *
        // 4 + 50 * 3 = 550 places.
        out_.objects_to_draw.reserve(notes * itemsANote + e_.music_object.size() * itemsAColumn);
        cursor_ = g_.stave_x;
        for (int column = 0; column < static_cast<int>(e_.music_object.size()); ++column) {
            // The variant's type picks the overload of lay. The object is passed by mutable
            // reference because laying it writes positions back into it.
            std::visit([&](auto& object) { lay(object, column); }, e_.music_object[column]);
        }
        // An index still queued belongs to an arc that got no curve points; coverInk passes over
        // it.
        for (int staff = 0; staff < e_.staves; ++staff) {
            if (!arcs_[staff].empty()) complain_("A tie on staff " + std::to_string(staff) + " has no end.");
        }
        band();
        return std::move(out_);
    }

private:
    double Y(int staff) const { return g_.staffY(staff); }
    double h() const { return g_.head_hight; }
    double nw() const { return g_.note_width; }
    // Returns the item's index, not a reference, because a later push_back may move the whole
    // vector. Ties, centred rests and bar rows keep such indexes.
    int add(DrawItem item) {
        out_.objects_to_draw.push_back(std::move(item));
        return static_cast<int>(out_.objects_to_draw.size()) - 1;
    }
    // Gives an item the time span and channel of its bunch. Ledger lines, beams, ties and tuplet
    // figures are added without them.
    static void lit(DrawItem& item, const Bunch& bunch) {
        item.bunch_timeline_start = bunch.timeline_start;
        item.bunch_timeline_end = bunch.timeline_end;
        item.bunch_channel = bunch.channel;
    }

    void lay(BunchColumn& column, int index);
    void layRest(Bunch& bunch, int staff, double x);
    // S is the x of the bunch's leftmost sign and N the x of its heads. `shifted` says that some
    // bunch in the column has a head moved to the left, `marked` that this one has. False means
    // that a tied note found no open arc; the caller then leaves the column without moving the
    // cursor.
    bool layNotes(Bunch& bunch, int staff, double S, double N, bool shifted, bool marked);
    void stemAndFlag(Bunch& bunch, int staff, double N, bool down);
    void beamedStem(Bunch& bunch, int staff, double N);
    // Direction is 1 to stack the beams down the page, for stems that point up, and -1 to stack
    // them up the page, for stems that point down. Either way they grow towards the heads.
    void setParalsPairs(DrawItem& item, const std::vector<Bunch*>& members, int direction);
    bool completeTie(const Bunch& bunch, const SingleNote& note, int staff, double N);

    void lay(music_line& line, int index);
    void lay(music_clef& clef, int index);
    void lay(music_key& key, int index);
    void lay(music_time& time, int index);
    void band();
    Ink inkOf(const std::string& character);
    double topOfFrameInk();
    void coverInk(double& top, double& bottom, const DrawItem& item);

    Engraving& e_;
    const Geometry& g_;
    Band band_;
    std::function<void(const std::string&)> complain_;
    DisplayList out_;
    double cursor_ = 0;
    // Cleared by each bar line, so that the padding is added once a measure, before its first
    // column.
    bool padded_first_bunch_ = false;
    int measure_number_being_processed_ = 0;
    // For each staff, the list indexes of ties begun but not ended, oldest first.
    std::vector<std::vector<int>> arcs_;
    std::vector<Clef> clefs_;
    // The two extremes start crossed, so the first head replaces both, and top > bottom at the end
    // means that no note was laid.
    double y_top_note_ = 1000000;
    double y_bottom_note_ = -1000000;
    // The rest's list index and whether it is dotted. A dot must be the very next item in the
    // list, since the bar line moves index + 1 along with the rest.
    std::vector<std::pair<int, bool>> indexes_of_rests_to_center_;
    // The left edge of the space in which a rest is centred: the last bar line, or the end of a
    // key or time that follows it.
    double startX_to_center_rest_ = 0;
    int key_sig_prev_value_ = 0;
    // Limits the complaint about grouped rests to one a run.
    bool complainedOfRest_ = false;
    std::unordered_map<std::string, Ink> inks_;
};

// Works in three passes over the staves: how much room the signs need, which duration sets the
// spacing, and then the placing. The first two must finish before anything is placed, because the
// heads of all staves share one x.
void Layout::lay(BunchColumn& column, int /*index*/) {
    if (!padded_first_bunch_) {
        cursor_ += g_.pad_after_barline();
        padded_first_bunch_ = true;
    }
    // M is the number of sign slots to the left of the heads, set by the bunch that needs most.
    int M = 0;
    bool shifted = false;
    std::vector<bool> marked(static_cast<std::size_t>(e_.staves), false);
    for (int staff = 0; staff < e_.staves; ++staff) {
        const Bunch* bunch = column.at(staff);
        if (!bunch) continue;
        M = std::max(M, bunch->max_shift_channel);
        for (const SingleNote& note : bunch->full) {
            if (note.shift_circle_left == -1 && !bunch->is_rest_not_note) {
                shifted = true;
                marked[staff] = true;
            }
        }
    }
    // A head moved left of its stem needs a slot of its own. With X0 = 100 and slots 10 wide,
    // bunches needing 2 and 0 slots get M = 2 and heads at 120; if one is shifted, M = 3 and both
    // have heads at 140.
    if (shifted) ++M;
    const double X0 = cursor_;

    // V is the duration that spaces the column, with -1 for none yet, and D tells whether that
    // bunch is dotted. The first staff with something to draw sets them, and after that a shorter
    // note may replace them but a rest may not.
    double V = -1;
    bool D = false;
    for (int staff = 0; staff < e_.staves; ++staff) {
        const Bunch* bunch = column.at(staff);
        if (!bunch) continue;
        const bool rest = bunch->is_rest_not_note;
        if (rest && bunch->rest.empty()) continue;
        if (V < 0) {
            // The cap keeps a long rest from taking more than the three note widths of a 1024.
            V = rest ? std::min(bunch->duration, 1024.0) : bunch->duration;
            D = bunch->isDot;
        } else if (!rest && bunch->duration < V) {
            V = bunch->duration;
            D = bunch->isDot;
        }
    }

    for (int staff = 0; staff < e_.staves; ++staff) {
        Bunch* bunch = column.at(staff);
        if (!bunch) continue;
        if (bunch->is_rest_not_note) {
            if (!bunch->rest.empty()) layRest(*bunch, staff, X0 + M * g_.wid_sign());
            continue;
        }
        // A bunch with fewer signs starts further right, so that adding its own slots back brings
        // its heads to the same N as the others.
        const double S = std::floor(X0 + (M - bunch->max_shift_channel) * g_.wid_sign());
        const double N = S + bunch->max_shift_channel * g_.wid_sign() + (shifted ? g_.wid_sign() : 0);
        if (!layNotes(*bunch, staff, S, N, shifted, marked[staff])) return;
    }
    // Nothing visible was found, so the column takes no room beyond the padding already added.
    if (V < 0) return;
    // Room in note widths, growing in steps with the duration. For V = 1024, a dot, one sign slot
    // of 10 and notes 20 wide, the cursor moves 10 + 3 * 20 + 10 = 80.
    const double advance = V >= 4096 ? 7 : V >= 2048 ? 5 : V >= 1024 ? 3 : V >= 512 ? 2.25 : 1.5;
    cursor_ = X0 + M * g_.wid_sign() + (shifted ? nw() : 0) + advance * nw() + (D ? 0.5 * nw() : 0);
}

// A rest inside a beam group is moved by R steps to suit the beam. The height comes from
// add_halves, which beamedStem stores in the group's first bunch, so that bunch must have been
// laid before.
void Layout::layRest(Bunch& bunch, int staff, double x) {
    double R = 0;
    if (bunch.rest_is_part_of_group) {
        const Bunch* first = nullptr;
        if (const auto* column = std::get_if<BunchColumn>(&e_.music_object[bunch.index_of_first_of_group])) {
            first = column->at(staff);
        }
        if (first && first->has_add_halves) {
            const double a = first->add_halves;
            const double b = first->space_highest_beam_group;
            if (first->count_from_si_average >= 0) {
                // Stems down: with a = 7 and b = 2 the difference is 5, so R = 6 - 6 = 0. A
                // difference of zero or less leaves R at 6.
                R = 6 - (a - b > 0 ? a - b + 1 : 0);
            } else {
                // Stems up: a + b is the step at which the stems end, and the rest goes five steps
                // lower. With a = 7 and b = -3 that is 4, so R = -1; a sum of zero or less gives
                // -5.
                R = -5 + (a + b > 0 ? a + b : 0);
            }
        } else if (!complainedOfRest_) {
            // The rest is still drawn, at its own height with R = 0.
            complainedOfRest_ = true;
            complain_("A rest in a beam group found no stem, at measure " +
                      std::to_string(measure_number_being_processed_));
        }
    }
    const double Yst = Y(staff);
    DrawItem rest{.character = bunch.rest, .x_start = x, .y_start = Yst - h() * (bunch.shift_vertical + R)};
    lit(rest, bunch);
    const int index = add(rest);
    if (bunch.is_only_rest_so_center) indexes_of_rests_to_center_.push_back({index, bunch.isDot});
    if (bunch.isDot) {
        // The dot has a height of its own, one step higher for this rest, and follows the rest's
        // vertical shift when it is part of a group.
        const bool sixteenth = bunch.rest == uni(glyph::mc_rest_1o16);
        double y = Yst - h() * (sixteenth ? 5 : 4);
        if (bunch.rest_is_part_of_group) y -= h() * (bunch.shift_vertical + R);
        DrawItem dot{.character = uni(glyph::mc_dot), .x_start = x + g_.width(bunch.rest), .y_start = y};
        lit(dot, bunch);
        add(dot);
    }
}

bool Layout::layNotes(Bunch& bunch, int staff, double S, double N, bool shifted, bool marked) {
    const double Yst = Y(staff);
    // Zero counts as stem down. beamedStem tests count_from_si_average in the same way, so heads
    // and stem agree on the side.
    const bool down = bunch.beamed ? bunch.count_from_si_average >= 0 : bunch.count_spaces_to_si >= 0;
    const double D = g_.staff_line_distance();

    for (const SingleNote& note : bunch.full) {
        if (note.ledger_lines <= 0) continue;
        // The limit has only to lie between the notes below the staff and those above it. In
        // treble, middle C is 60 and the A above the staff is 81, so 65 parts them.
        const bool low = note.midi_num < (clefs_[staff] == Clef::clef_bass ? 53 : 65);
        // The outer staff lines lie two line distances from Y, so ledger lines begin at three: a
        // note with two of them gets j = 3 and 4.
        for (int j = 3; j <= 2 + note.ledger_lines; ++j) {
            DrawItem ledger{.draw_type = DrawType::draw_type_ledger};
            ledger.x1 = N - 1;
            ledger.x2 = N + g_.width(bunch.head) - 1;
            // The line reaches out on the side to which the head is moved, or that head would
            // overhang it.
            if (down && note.shift_circle_left == -1) ledger.x1 += g_.shift_circle_left();
            if (!down && note.shift_circle_right == 1) ledger.x2 += g_.shift_circle_right();
            ledger.y1 = ledger.y2 = low ? Yst + j * D : Yst - j * D;
            ledger.wid = g_.fix_line_width;
            add(ledger);
        }
    }

    for (std::size_t index = 0; index < bunch.full.size(); ++index) {
        const SingleNote& note = bunch.full[index];
        const double y = Yst - h() * note.spaces_vertical;
        if (note.accidental_val != noAccidental && note.accidental_show) {
            // A higher shift_sign stands further left. With a maximum of 2, shift 2 starts at S
            // and shift 1 one slot later, next to the heads.
            double x = std::floor(S + (bunch.max_shift_channel - note.shift_sign) * g_.wid_sign());
            // In a shifted column the heads stand one slot further right. An unmarked bunch moves
            // its signs along with them; a marked one leaves that slot to its moved head.
            if (shifted && !marked) x += g_.wid_sign();
            DrawItem sign{
                .character = note.accidental, .x_start = x, .y_start = y, .midi_num = note.midi_num};
            lit(sign, bunch);
            add(sign);
        }
        double x = N;
        if (down && note.shift_circle_left == -1) x += g_.shift_circle_left();
        if (!down && note.shift_circle_right == 1) x += g_.shift_circle_right();
        DrawItem head{
            .isNote = true, .character = bunch.head, .x_start = x, .y_start = y, .midi_num = note.midi_num};
        head.noteName = note.noteName;
        head.isSingleNote = note.isSingleNote;
        head.draw_name = bunch.duration <= 1536;
        lit(head, bunch);
        add(head);
        y_top_note_ = std::min(y_top_note_, y);
        y_bottom_note_ = std::max(y_bottom_note_, y);

        if (bunch.isDot) {
            // The dot starts beyond a head of width nw. With notes 20 wide that is 23 past N, and
            // 31 for an unbeamed upward stem of at most 768 in an unshifted column, plus the
            // flag's width if there is a flag.
            double dx = N + 1.15 * nw();
            if (!bunch.beamed && !down && bunch.duration <= 768 && !shifted) dx += 0.4 * nw();
            if (marked && !down) dx += 0.7 * nw();
            if (bunch.flagged && !bunch.beamed) dx += g_.width(uni(glyph::mc_flag_high_1o8));
            double dy = y;
            const SingleNote* above = index + 1 < bunch.full.size() ? &bunch.full[index + 1] : nullptr;
            const SingleNote* twoAbove = index + 2 < bunch.full.size() ? &bunch.full[index + 2] : nullptr;
            // A dot on an odd step normally goes up one step. It goes down instead when that place
            // belongs to a note above, which needs the notes in rising order. For steps 3, 5 and 6
            // the dots land on 2, 4 and 6: 5 yields to 6, and 3 then yields to the dot of 5.
            const bool taken =
                above &&
                ((above->spaces_vertical % 2 == 0 && above->spaces_vertical == note.spaces_vertical + 1) ||
                 (above->spaces_vertical == note.spaces_vertical + 2 && twoAbove &&
                  twoAbove->spaces_vertical % 2 == 0));
            if (taken) {
                // Y grows down the page, so adding lowers the dot.
                dy += h();
            } else if (std::abs(note.spaces_vertical) % 2 == 1) {
                dy -= h();
            }
            DrawItem dot{
                .character = uni(glyph::mc_dot), .x_start = dx, .y_start = dy, .midi_num = note.midi_num};
            lit(dot, bunch);
            add(dot);
        }
        const double extra = marked && !down ? 0.7 * nw() : 0;
        // Kept in the bunch because the tie is drawn when a later bunch ends it, and completeTie
        // reads its left end from here.
        bunch.notes_start_tie = N + nw() + extra;
        bunch.notes_start_tie_mid_circle = N + 0.75 * nw() + extra;
        if (note.tie_start) {
            DrawItem tie{.draw_type = DrawType::draw_type_tie};
            // The empty arc holds its place in the list until completeTie fills in the curve.
            arcs_[staff].push_back(add(tie));
        }
        // The start above is queued first, but the end takes the oldest arc, so a note in a chain
        // of ties closes the earlier arc and leaves its own open.
        if (note.tied_end && !completeTie(bunch, note, staff, N)) {
            complain_("A tied note on staff " + std::to_string(staff) + " has no tie to end.");
            return false;
        }
    }

    // A beamed bunch gets its stem whatever its duration; an unbeamed one longer than 3072 gets
    // none.
    if (bunch.beamed) {
        beamedStem(bunch, staff, N);
    } else if (bunch.duration <= 3072) {
        stemAndFlag(bunch, staff, N, down);
    }
    return true;
}

// Draws the stem of an unbeamed bunch, with its flag if it is short enough. The stem runs from the
// head furthest from its tip, through the chord, and beyond the nearest head by six or seven
// steps.
void Layout::stemAndFlag(Bunch& bunch, int staff, double N, bool down) {
    const double Yst = Y(staff);
    DrawItem stem{.draw_type = DrawType::draw_type_line, .midi_num = bunch.midi_highest};
    stem.wid = 2 * g_.fix_line_width;
    lit(stem, bunch);
    DrawItem flag{.character = bunch.flag, .midi_num = bunch.midi_highest};
    lit(flag, bunch);
    if (down) {
        // The limit makes the stems of very high notes reach back to the staff: a lowest head at
        // 10 counts as 7, and 7 - 7 = 0 puts the stem's end at Y. The upward case mirrors this
        // with -7. The flag is placed from the limited value too.
        bunch.space_lowest = std::min(7, bunch.space_lowest);
        const double E = bunch.space_lowest <= 0 ? 6 : 7;
        stem.x1 = stem.x2 = std::floor(N + 0.135 * nw()) + 1;
        stem.y1 = 1 + std::floor(Yst - h() * bunch.space_highest);
        stem.y2 = std::floor(Yst - h() * (bunch.space_lowest - E));
        flag.x_start = stem.x1;
        flag.y_start = Yst - h() * (bunch.space_lowest - 5);
    } else {
        bunch.space_highest = std::max(-7, bunch.space_highest);
        const double E = bunch.space_highest >= 0 ? 6 : 7;
        stem.x1 = stem.x2 = std::floor(N + g_.shift_stem());
        stem.y1 = Yst - h() * bunch.space_lowest;
        stem.y2 = Yst - h() * (bunch.space_highest + E);
        flag.x_start = stem.x1;
        flag.y_start = Yst - h() * (bunch.space_highest + 4);
    }
    add(stem);
    if (bunch.duration <= 768 && !bunch.flag.empty()) add(flag);
}

// Draws this bunch's stem and records where it meets the beam. The last bunch of the group then
// draws the beam from those records, so all members must be laid before it.
void Layout::beamedStem(Bunch& bunch, int staff, double N) {
    const double Yst = Y(staff);
    const double A = g_.head_hight_almost();
    const bool extraBeams = bunch.max_beam_value > bunch.common_beam_value;
    Bunch* first = nullptr;
    std::vector<Bunch*> members;
    if (bunch.last) {
        for (const int column : bunch.all_MO_indexes) {
            if (auto* bunches = std::get_if<BunchColumn>(&e_.music_object[column])) {
                // A column without a bunch on this staff is left out, so members may be shorter
                // than all_MO_indexes.
                if (Bunch* member = bunches->at(staff)) members.push_back(member);
            }
        }
        if (!members.empty()) first = members.front();
    }
    DrawItem stem{.draw_type = DrawType::draw_type_line, .midi_num = bunch.midi_highest};
    stem.wid = 2 * g_.fix_line_width;
    lit(stem, bunch);
    // Each beam beyond the second lengthens the stem by 1.5 steps to make room: four beams add 3.
    const double extension = bunch.max_beam_value > 2 ? 1.5 * (bunch.max_beam_value - 2) : 0;
    DrawItem beam{.draw_type = DrawType::draw_type_beam};
    const double P = g_.paral_hight();

    if (bunch.count_from_si_average >= 0) {
        bunch.space_lowest_beam_group = std::min(7, bunch.space_lowest_beam_group);
        const double E = (bunch.beam_direction == 0 ? 6 : 7) + extension;
        const double x = std::floor(N + 0.135 * nw());
        stem.x1 = stem.x2 = x;
        stem.y1 = 1 + std::floor(Yst - h() * bunch.space_highest);
        stem.y2 = std::floor(Yst - h() * (bunch.space_lowest_beam_group - E));
        if (bunch.first) {
            bunch.add_halves = E;
            bunch.has_add_halves = true;
        }
        // The beam starts from the stem's end as it was before lengthening.
        const double endBefore = stem.y2;
        // With extra beams, each member records its stem, since a partial beam may begin or end at
        // any of them. Otherwise the first one's record is enough.
        if (extraBeams) {
            bunch.x1_par = x;
            bunch.y1_par = stem.y2;
            stem.y2 += A;
        } else {
            if (bunch.first) {
                bunch.x1_par = x;
                bunch.y1_par = stem.y2;
            }
            // The beam hangs below its listed edge, so a downward stem must be lengthened to reach
            // through it. Direction 1 lifts the beam's right end by one step and -1 its left end,
            // so a sloped beam needs this at its unlifted end and a level one at each stem.
            if ((bunch.first && bunch.beam_direction == 1) || bunch.beam_direction == 0 ||
                (bunch.last && bunch.beam_direction == -1)) {
                stem.y2 += A;
            }
        }
        add(stem);
        if (bunch.last && first) {
            if (!extraBeams) {
                beam.x1 = first->x1_par;
                beam.y1 = first->y1_par - (bunch.beam_direction == -1 ? h() : 0);
                beam.x2 = x;
                beam.y2 = endBefore - (bunch.beam_direction == 1 ? h() : 0);
                // Further beams are stacked towards the heads: with a distance of 5 and an edge at
                // 80, two beams start from 80 and 75.
                for (int k = 0; k < bunch.common_beam_value; ++k) {
                    beam.list_pairs.push_back({std::floor(beam.x1), std::floor(beam.y1 - k * P) + 1,
                                               std::floor(beam.x2), std::floor(beam.y2 - k * P) + 1});
                }
            } else {
                setParalsPairs(beam, members, -1);
            }
            add(beam);
        }
    } else {
        bunch.space_highest_beam_group = std::max(-7, bunch.space_highest_beam_group);
        const double E = 7 + extension;
        const double x = std::floor(N + g_.shift_stem());
        const double top = std::floor(Yst - h() * (bunch.space_highest_beam_group + E));
        stem.x1 = stem.x2 = x;
        stem.y1 = std::floor(Yst - h() * bunch.space_lowest);
        stem.y2 = top;
        if (bunch.first) {
            bunch.add_halves = E;
            bunch.has_add_halves = true;
        }
        if (extraBeams) {
            bunch.x1_par = x;
            bunch.y1_par = top;
        } else if (bunch.first) {
            bunch.x1_par = x;
            bunch.y1_par = top + 1;
            // A lifted left end stands a step above the first stem, which is lengthened to meet
            // it. Direction 1 does the same for the last stem below.
            if (bunch.beam_direction == -1) stem.y2 -= A;
        }
        if (bunch.last && first) {
            if (!extraBeams) {
                beam.x1 = first->x1_par;
                beam.y1 = first->y1_par - (bunch.beam_direction == -1 ? h() : 0);
                beam.x2 = x;
                beam.y2 = top - (bunch.beam_direction == 1 ? h() : 0);
                for (int k = 0; k < bunch.common_beam_value; ++k) {
                    beam.list_pairs.push_back({beam.x1, beam.y1 + k * P, beam.x2, beam.y2 + k * P});
                }
            } else {
                setParalsPairs(beam, members, 1);
            }
            if (!extraBeams && bunch.beam_direction == 1) stem.y2 -= A;
        }
        add(stem);
        if (bunch.last && first) add(beam);
    }

    if (bunch.last && first && bunch.is_tuplet) {
        // add took a copy, so the beam's segments can still be read. The first is the one furthest
        // from the heads, and the figure goes at its middle, on the side away from them. The empty
        // case avoids calling front on an empty vector.
        const auto& segment = beam.list_pairs.empty() ? std::array<double, 4>{} : beam.list_pairs.front();
        const double mx = (segment[0] + segment[2]) / 2;
        const double my = (segment[1] + segment[3]) / 2;
        DrawItem tuplet{.draw_type = DrawType::draw_type_tuplet, .character = mc_num(3), .x_start = mx};
        tuplet.y_start = bunch.count_from_si_average >= 0 ? my + 1.5 * h() : my - 2 * h();
        add(tuplet);
    }
}

// Lists the beams of a group whose members differ in their number of beams. The common ones run
// from the first stem to the last; for each further level, neighbouring members that need it share
// a beam, and a member on its own gets a short stub. Members must not be empty.
void Layout::setParalsPairs(DrawItem& item, const std::vector<Bunch*>& members, int direction) {
    const int n = static_cast<int>(members.size());
    const double P = g_.paral_hight();
    const Bunch& front = *members.front();
    const Bunch& back = *members.back();
    for (int k = 0; k < front.common_beam_value; ++k) {
        item.list_pairs.push_back(
            {front.x1_par, front.y1_par + k * P * direction, back.x1_par, back.y1_par + k * P * direction});
    }
    // Marks the members whose stub points left: the last one, and those that closed a shared beam
    // at a lower level. Private values 1, 2 give the second member a stub to the left; 2, 1 give
    // the first a stub to the right.
    std::vector<bool> isEnd(static_cast<std::size_t>(n), false);
    isEnd[n - 1] = true;
    for (int b = front.common_beam_value + 1; b <= front.max_beam_value; ++b) {
        int i = 0;
        while (i < n) {
            while (i < n - 1 && members[i]->private_beam_value < b) ++i;
            // The search above stops at the last member without testing it, so it is tested here.
            if (members[i]->private_beam_value < b) break;
            const int start = i;
            // A rest straight after the run's first member keeps it from joining the next, and it
            // gets a stub.
            if (!members[i]->next_is_rest) {
                while (i < n - 1 && members[i + 1]->private_beam_value >= b) ++i;
            }
            const int end = i;
            const double y = members[start]->y1_par + (b - 1) * P * direction;
            if (start == end) {
                const double x = members[i]->x1_par;
                const double to = isEnd[i] ? x - g_.beam_width() : x + g_.beam_width();
                item.list_pairs.push_back({std::min(x, to), y, std::max(x, to), y});
            } else {
                isEnd[end] = true;
                item.list_pairs.push_back({members[start]->x1_par, y, members[end]->x1_par, y});
            }
            ++i;
        }
    }
}

// Fills in the oldest open arc on the staff, now that both ends are known. Arcs are matched by
// order, not by pitch, so the notes of a chord must end their ties in the order in which they
// started them. Returns false if no arc is open.
bool Layout::completeTie(const Bunch& bunch, const SingleNote& note, int staff, double N) {
    if (arcs_[staff].empty()) return false;
    const int index = arcs_[staff].front();
    arcs_[staff].erase(arcs_[staff].begin());
    const Bunch* previous = nullptr;
    if (const auto* column = std::get_if<BunchColumn>(&e_.music_object[bunch.previous_bunch_index])) {
        previous = column->at(staff);
    }
    const double t = g_.tie_H();
    const bool middle = note.tie_place == TiePlace::tie_middle;
    // Without a bunch on this staff in the previous column, the arc starts two note widths before
    // the head.
    double x1 =
        previous ? (middle ? previous->notes_start_tie : previous->notes_start_tie_mid_circle) : N - 2 * nw();
    double x3 = N + (middle ? 0 : 0.25 * nw());
    double y1 = Y(staff) - h() * (note.spaces_vertical - 2);
    double y3 = y1;
    // The bulge is a third of the span, kept between t and 2t. With t = 6, a span of 30 gives 10
    // and a span of 60 gives 12 instead of 20.
    const double d = std::clamp((x3 - x1) / 3, t, 2 * t);
    double y2 = note.spaces_vertical >= 3 ? y1 - d : y1 + d;
    if (note.tie_place == TiePlace::tie_above) {
        y2 = y1 - 2 * t;
        y1 -= 0.4 * t;
        y2 -= 0.4 * t;
        y3 -= 0.4 * t;
    } else if (note.tie_place == TiePlace::tie_below) {
        y1 += 2.5 * h();
        y3 += 2.5 * h();
        y2 = y1 + d;
    } else {
        // A middle tie is drawn in at both ends by the same amount, so a span of 60 with d = 12
        // leaves an arc 36 wide.
        x1 += d;
        x3 -= d;
    }
    // Samples a quadratic curve at eleven points and stores the two ends once more around them,
    // which makes 13. The middle control point is not reached: ends at y 100 and control at 88
    // give a peak at 94.
    const auto curve = [](DrawItem& item, double ax, double ay, double bx, double by, double cx, double cy) {
        item.x_y_of_lerps.assign(13, {});
        item.x_y_of_lerps[0] = {ax, ay};
        for (int step = 0; step <= 10; ++step) {
            const double s = step / 10.0;
            const double u = 1 - s;
            item.x_y_of_lerps[step + 1] = {u * u * ax + 2 * u * s * bx + s * s * cx,
                                           u * u * ay + 2 * u * s * by + s * s * cy};
        }
        item.x_y_of_lerps[12] = {cx, cy};
        item.arc_is_complete = true;
    };
    // This reference must not be used after the add below, which may move the list's storage.
    DrawItem& tie = out_.objects_to_draw[index];
    curve(tie, x1, y1, (x1 + x3) / 2, y2, x3, y3);
    tie.bunch_is_start_of_bar = false;
    // A tie that ends in the first bunch of a bar gets a second, short arc beginning two note
    // widths before its end. The flag tells the two apart.
    if (bunch.is_start_of_bar) {
        DrawItem opening{.draw_type = DrawType::draw_type_tie};
        const double from = x3 - 2 * nw();
        curve(opening, from, y1, (from + x3) / 2, y2, x3, y3);
        opening.bunch_is_start_of_bar = true;
        add(opening);
    }
    return true;
}

void Layout::lay(music_line& line, int index) {
    const double fs = g_.music_font_size;
    const double top = Y(0);
    const double bottom = Y(e_.staves - 1);
    // The object that opens the piece needs no gap before it.
    if (index > 0) cursor_ += 1.1 * nw();
    // The final stroke stands a fifth of the font size to the right, and the cursor then goes back
    // so that the ordinary bar line is drawn at the measure's end.
    if (line.line_type == LineType::line_type_final) {
        cursor_ += 0.2 * fs;
        DrawItem stroke{.draw_type = DrawType::draw_type_line};
        stroke.x1 = cursor_;
        stroke.x2 = cursor_ + 3 * g_.fix_line_width;
        stroke.y1 = top - fs * 2 / 3 - 1;
        stroke.y2 = bottom + fs * 2 / 3;
        stroke.wid = g_.fix_line_width;
        out_.x_of_last_barline = stroke.x1;
        add(stroke);
        cursor_ -= 0.2 * fs;
    }
    DrawItem bar{.draw_type = DrawType::draw_type_barline};
    bar.x1 = bar.x2 = cursor_;
    bar.y1 = top - 2 * g_.staff_line_distance();
    bar.y2 = bottom + 2 * g_.staff_line_distance();
    bar.wid = g_.fix_line_width;
    bar.measure_number = line.measure_number;
    bar.measure_number_x = cursor_ - 0.1 * fs;
    bar.measure_number_y = top - fs * 2 / 3 - 1 - 2 * h();
    const int item = add(bar);
    measure_number_being_processed_ = line.measure_number;
    padded_first_bunch_ = false;
    auto& rows = e_.barlines_info;
    // Rows are addressed by measure number, so the table grows as far as this one.
    if (static_cast<int>(rows.size()) <= line.measure_number) rows.resize(line.measure_number + 1);
    rows[line.measure_number].bar_draw_index = item;
    rows[line.measure_number].bar_x = cursor_;

    // Now that the measure's right edge is known, its rests can be centred. Between 100 and 300, a
    // glyph 20 wide goes to (100 + 300 - 20) / 2 = 190 and fills 190 to 210. This must come before
    // the left edge is moved to the new bar line.
    for (const auto& [rest, dotted] : indexes_of_rests_to_center_) {
        DrawItem& glyph = out_.objects_to_draw[rest];
        const double x = (startX_to_center_rest_ + cursor_ - g_.width(glyph.character)) / 2;
        const double moved = x - glyph.x_start;
        glyph.x_start = x;
        if (dotted && rest + 1 < static_cast<int>(out_.objects_to_draw.size())) {
            out_.objects_to_draw[rest + 1].x_start += moved;
        }
    }
    startX_to_center_rest_ = cursor_;
    indexes_of_rests_to_center_.clear();
}

void Layout::lay(music_clef& clef, int /*index*/) {
    for (int staff = 0; staff < e_.staves && staff < static_cast<int>(clef.new_array_staves.size());
         ++staff) {
        const Clef chosen = clef.new_array_staves[staff];
        // A staff that keeps its clef gets no glyph, but the cursor moves on by the same amount
        // for the whole system.
        if (chosen == clefs_[staff]) continue;
        // Later ledger lines and key signs are placed by this clef.
        clefs_[staff] = chosen;
        const bool treble = chosen == Clef::clef_treble;
        DrawItem item{.draw_type = DrawType::draw_type_clef,
                      .character = uni(treble ? glyph::mc_clef_sol : glyph::mc_clef_fa)};
        item.x_start = cursor_ + g_.clef_width() * Geometry::clef_downSize / 2;
        item.y_start = treble ? Y(staff) + 0.1 * g_.clef_width() : Y(staff) - 0.05 * g_.clef_width();
        add(item);
    }
    cursor_ += 0.9 * Geometry::clef_downSize * g_.clef_width();
}

// Draws naturals for the signs that end and then all signs of the new key. From 3 sharps to 1,
// naturals cancel the second and third and one sharp follows; from 2 sharps to 1 flat, both are
// cancelled first. Key 0 draws naturals alone. Values must lie within -7 to 7, as the step lists
// hold seven entries.
void Layout::lay(music_key& key, int /*index*/) {
    const int K = key.key_signature_value;
    const int P = key_sig_prev_value_;
    if (K == P) return;
    cursor_ += g_.space_before_key_sig();
    const double X = cursor_;
    double end = X;
    const bool sameSide = (P > 0 && K > 0) || (P < 0 && K < 0);
    for (int staff = 0; staff < e_.staves; ++staff) {
        const int o = clefs_[staff] == Clef::clef_bass ? -2 : 0;
        double x = X;
        const auto sign = [&](const std::string& character, int step) {
            const double width = g_.width(character);
            DrawItem item{.draw_type = DrawType::draw_type_key_sign, .character = character};
            // Each sign overlaps the one before by a fifth of its width, so signs 10 wide follow
            // each other at distances of 8.
            item.x_start = x - 0.2 * width;
            item.y_start = Y(staff) - h() * step;
            add(item);
            x = item.x_start + width;
        };
        if (P != 0 && (!sameSide || std::abs(P) > std::abs(K))) {
            // Only the signs that fall away are cancelled.
            const std::vector<int> old = map_key_sig_spaces(P);
            for (int j = sameSide ? std::abs(K) : 0; j < std::abs(P); ++j)
                sign(uni(glyph::mc_accidental_natural), o + old[j]);
        }
        const std::string character = uni(K > 0 ? glyph::mc_accidental_sharp : glyph::mc_accidental_flat);
        for (const int step : map_key_sig_spaces(K)) sign(character, o + step);
        end = std::max(end, x);
    }
    cursor_ = end;
    startX_to_center_rest_ = cursor_;
    key_sig_prev_value_ = K;
}

void Layout::lay(music_time& time, int /*index*/) {
    const std::string zero = mc_num(0);
    // Both numbers share one x on all staves, so a two-digit number in either place widens the
    // room for both: a zero 12 wide gives 18.
    const double x = cursor_ + g_.width(zero) * (time.num_up > 9 || time.num_down > 9 ? 1.5 : 1);
    for (int staff = 0; staff < e_.staves; ++staff) {
        add({.draw_type = DrawType::draw_type_time_digit,
             .character = mc_num(time.num_up),
             .x_start = x,
             .y_start = Y(staff) - 4 * h()});
        add({.draw_type = DrawType::draw_type_time_digit,
             .character = mc_num(time.num_down),
             .x_start = x,
             .y_start = Y(staff)});
    }
    cursor_ = x;
    startX_to_center_rest_ = x;
}

// Asks the geometry once for each distinct glyph and keeps the answer, since the band measures
// every item in the list.
Ink Layout::inkOf(const std::string& character) {
    const auto [entry, isNew] = inks_.try_emplace(character);
    if (isNew) entry->second = g_.ink(character);
    return entry->second;
}

/// Widens top..bottom to what the item draws on the page.
void Layout::coverInk(double& top, double& bottom, const DrawItem& item) {
    // Takes the two ends in either order, so stems that run up and stems that run down need no
    // separate cases.
    const auto cover = [&](double from, double to) {
        top = std::min({top, from, to});
        bottom = std::max({bottom, from, to});
    };
    // Ink is measured from the glyph's origin, so it is scaled before it is added to the item's y.
    const auto glyph = [&](double scale) {
        const Ink ink = inkOf(item.character);
        cover(item.y_start + scale * ink.top, item.y_start + scale * ink.bottom);
    };
    const double lw = g_.fix_line_width;
    switch (item.draw_type) {
        case DrawType::draw_type_glyph:
        case DrawType::draw_type_key_sign:
        case DrawType::draw_type_time_digit: glyph(1); break;
        case DrawType::draw_type_clef: glyph(Geometry::clef_downSize); break;
        case DrawType::draw_type_tuplet: glyph(tupletSize); break;
        case DrawType::draw_type_line: cover(item.y1, item.y2 + lw); break;
        case DrawType::draw_type_ledger: cover(item.y1, item.y1 + lw); break;
        case DrawType::draw_type_barline: cover(item.y1, item.y2); break;
        case DrawType::draw_type_beam:
            // The listed points are the beam's upper edge; its thickness of one head height lies
            // below.
            for (const auto& [a, b, c, e] : item.list_pairs) cover(std::min(b, e), std::max(b, e) + h());
            break;
        case DrawType::draw_type_tie:
            if (!item.arc_is_complete) break;
            // The arc is drawn twice, the second time a unit lower.
            for (const runtime::Point& point : item.x_y_of_lerps) cover(point.y - 1, point.y + 2);
            break;
    }
}

/// The page draws more than the display list: the bar numbers over the bar lines, and the clef that opens
/// every page.
double Layout::topOfFrameInk() {
    const double halfNumber = g_.bar_number_half_height;
    double top = Y(0) + inkOf(uni(glyph::mc_clef_sol)).top;
    // The signs of the key in force, which a page repeats after its clef.
    for (const Measure& measure : e_.barlines_info) {
        // Key 0 has no signs, and the maximum of an empty list could not be dereferenced.
        if (measure.bar_key == 0) continue;
        const bool sharps = measure.bar_key > 0;
        const std::vector<int> steps = map_key_sig_spaces(measure.bar_key);
        const double highest = *std::ranges::max_element(steps);
        const Ink sign = inkOf(uni(sharps ? glyph::mc_accidental_sharp : glyph::mc_accidental_flat));
        top = std::min(top, Y(0) - highest * h() + sign.top);
    }
    for (const DrawItem& item : out_.objects_to_draw) {
        // Numbers count from the second measure on.
        if (item.draw_type == DrawType::draw_type_barline && item.measure_number >= 2)
            top = std::min(top, item.measure_number_y - halfNumber);
    }
    return top;
}

void Layout::band() {
    const double D = g_.staff_line_distance();
    // Without notes, the band is built around the first staff's Y.
    if (y_top_note_ > y_bottom_note_) y_top_note_ = y_bottom_note_ = Y(0);
    // With D = 10 and notes from y 100 to 140, the band runs from 95 to 175 before the banner's
    // share is taken off the top.
    double top = y_top_note_ + 1.5 * D - 2 * D;
    double bottom = y_bottom_note_ + 1.5 * D + 2 * D;
    top -= (band_.practice ? 1.4 : 1.5) * band_.bannerRoom;
    // The least reach beyond the outer staves, so that music with a narrow range still gets a band
    // of useful height.
    const double p = (band_.practice ? 9 : 7) * D;
    top = std::min(top, Y(0) - p);
    bottom = std::max(bottom, Y(e_.staves - 1) + p);
    // Stems, beams and flags reach well beyond the heads, and the keyboard's edge must cut none of them:
    // the band holds all that a page draws, with a line distance of paper to spare, which also keeps
    // them clear of the progress bar's thumb at the band's foot.
    double inkTop = bottom;
    // Both start at the opposite edge of the band, so that the items, not the band, decide where
    // the ink ends.
    double inkBottom = top;
    for (const DrawItem& item : out_.objects_to_draw) coverInk(inkTop, inkBottom, item);
    top = std::min(top, inkTop - D);
    bottom = std::max(bottom, inkBottom + D);
    // The clef, key signs and bar numbers of the page count towards this value, but do not widen
    // the band itself.
    out_.y_top_ink = std::min(inkTop, topOfFrameInk());
    out_.banner_room = band_.bannerRoom;
    out_.y_top_note = top;
    out_.y_bottom_note = bottom;
    out_.height_shown_sheet_surface = bottom - top;
}

}  // namespace

// The engraving is changed as well as read: bar positions, stem limits, beam ends and tie starts
// are written into it. An empty `complain` is allowed.
DisplayList analyze_print_order(Engraving& engraving, const Geometry& geometry, const Band& band,
                                const std::function<void(const std::string&)>& complain) {
    return Layout(engraving, geometry, band, complain).run();
}

}  // namespace sheet
