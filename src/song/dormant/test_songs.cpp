/*
 * Composes the built-in songs from short note lists and returns them as flat number lists. A Score
 * takes events at absolute times in quarter notes and in any order; cut() then turns the times
 * into deltas, cuts the records into sections and flattens them.
 */
#include "song/dormant/test_songs.h"

#include <map>

#include "song/cutter.h"

namespace song {
namespace {

using enum EventType;

constexpr int quarter = 480;

struct Note {
    int pitch;
    double quarters = 1;
};

/// Collects records at their own times, and cuts them as the falling-note game does.
class Score {
public:
    // The key is the time in ticks, so 1.5 quarters stand at 720. Records with equal times keep
    // the order in which they were added.
    void add(double quarters, const SongEvent& record) { records_.emplace(quarters * quarter, record); }

    void tempo(double quarters, int microseconds) {
        add(quarters, {0, eventTempo, unusedField, unusedField, microseconds});
    }

    void voice(double quarters, const std::vector<Note>& notes, int channel, int velocity) {
        for (const Note& note : notes) {
            add(quarters, {0, eventNoteOn, channel, note.pitch, velocity});
            quarters += note.quarters;
            // The note-off is added before the next note's note-on at the same time, so a repeated
            // pitch ends before it starts again.
            add(quarters, {0, eventNoteOff, channel, note.pitch, 0});
        }
    }

    NumberList cut() const {
        Records records;
        double previous = 0;
        for (const auto& [time, record] : records_) {
            // The delta given to add() is replaced by the distance from the record before: times
            // 0, 480 and 480 become 0, 480 and 0.
            records.emplace_back(record).eventDelta = time - previous;
            previous = time;
        }
        records.emplace_back();
        return toNumberList(cutSections(records, fallingNoteRule({}, 1, 0)).sections);
    }

private:
    std::multimap<double, SongEvent> records_;
};

}  // namespace

NumberList arrayMidi_ToBuffer() {
    const std::vector<Note> opening{{64}, {64}, {65}, {67}, {67}, {65}, {64}, {62}, {60}, {60}, {62}, {64}};
    Score score;
    // The opening lasts 12 quarters and each ending 1.5 + 0.5 + 2 = 4, so the parts start at 0,
    // 12, 16 and 28 and the song ends at 32.
    score.voice(0, opening, 1, 64);
    score.voice(12, {{64, 1.5}, {62, 0.5}, {62, 2}}, 1, 56);
    score.voice(16, opening, 1, 88);
    score.voice(28, {{62, 1.5}, {60, 0.5}, {60, 2}}, 1, 72);
    score.tempo(0, 500'000);
    score.tempo(28, 600'000);
    // The pedal goes down with the last note, at 28 + 1.5 + 0.5 = 30, and comes up half a quarter
    // before that note ends.
    score.add(30, {0, eventControl, 1, sustainPedal, 127});
    score.add(31.5, {0, eventControl, 1, sustainPedal, 0});
    return score.cut();
}

NumberList TestArrayOveritingSong() {
    const std::vector<std::vector<Note>> bars{{{60}, {62}, {64}, {60}},
                                              {{64}, {65}, {67, 2}},
                                              {{67, 0.5}, {69, 0.5}, {67, 0.5}, {65, 0.5}, {64}, {60}},
                                              {{60}, {55}, {60, 2}}};
    constexpr double barLength = 4;
    Score score;
    for (std::size_t bar = 0; bar < 2 * bars.size(); ++bar) {
        const double start = static_cast<double>(bar) * barLength;
        // Halving the index plays each bar twice: 0, 0, 1, 1 and so on.
        score.voice(start, bars[bar / 2], 1, 80);
        // The second voice enters two bars later, so it begins the first bar while channel 1
        // begins the second one.
        score.voice(start + 2 * barLength, bars[bar / 2], 2, 60);
    }
    score.tempo(0, 600'000);
    return score.cut();
}

NumberList arrayTavnit() {
    // No sections still leave the closing -9 and the end mark -1000.
    return toNumberList({});
}

}  // namespace song
