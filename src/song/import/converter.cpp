#include "song/import/converter.h"

#include <algorithm>
#include <queue>
#include <vector>

#include "song/midi/file.h"
#include "song/midi/scanner.h"
#include "song/song_event.h"

namespace song {
namespace {

using namespace std::string_view_literals;

constexpr int independentTracksFormat = 2;

/// A track's place in the merge.
class Track {
public:
    explicit Track(std::string_view events) : scanner_(events) {}

    /// Moves to the next event worth writing. False at the track's end, whose time `cumulative` then holds.
    bool advance() {
        while (const auto next = scanner_.next()) {
            cumulative_ += next->delta;
            event_ = *next;
            if (next->isKnown() && !next->isMeta(midi::Meta::endOfTrack)) return true;
        }
        return false;
    }

    std::uint64_t cumulative() const { return cumulative_; }
    const midi::Event& event() const { return event_; }

    void moveNotes(int from, int to) { move_ = {from, to}; }

    /// The status byte under which the current event is written.
    std::uint8_t status() const {
        if (!event_.startsNote() && !event_.endsNote()) return event_.status;
        const int channel = event_.channel() == move_.from ? move_.to : event_.channel();
        return midi::statusOf(event_.startsNote() ? midi::Kind::noteOn : midi::Kind::noteOff, channel);
    }

private:
    struct Move {
        int from = 0;
        int to = 0;
    };

    midi::Scanner scanner_;
    midi::Event event_;
    std::uint64_t cumulative_ = 0;
    Move move_;
};

class TrackWriter {
public:
    void write(std::uint64_t time, std::uint8_t status, std::string_view body) {
        // Left-out events can add up to a longer rest than a delta holds; empty text events bridge it.
        while (time - time_ > midi::longestDelta) writeMeta(time_ + midi::longestDelta, "\x01\x00"sv);
        midi::appendNumber(bytes_, static_cast<std::uint32_t>(time - time_));
        bytes_ += static_cast<char>(status);
        bytes_ += body;
        time_ = time;
    }

    std::string finish(std::uint64_t time) {
        writeMeta(time, "\x2F\x00"sv);
        return std::move(bytes_);
    }

private:
    void writeMeta(std::uint64_t time, std::string_view body) {
        write(time, static_cast<std::uint8_t>(midi::Kind::meta), body);
    }

    std::string bytes_;
    std::uint64_t time_ = 0;
};

/// The channel of the track's first note, unless that is a drum.
std::optional<int> isPlayableTrack(std::string_view events) {
    for (midi::Scanner scanner(events); const auto event = scanner.next();) {
        if (event->kind() != midi::Kind::noteOn) continue;
        return event->channel() == drumChannel ? std::nullopt : std::optional(event->channel());
    }
    return std::nullopt;
}

/// Piano files often keep the hands in two tracks of one channel; the game tells hands apart by channel.
bool splitPiano(const midi::File& file, std::vector<Track>& tracks) {
    struct Part {
        Track& track;
        int channel;
    };
    std::vector<Part> parts;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (const auto channel = isPlayableTrack(file.tracks[i])) parts.push_back({tracks[i], *channel});
    }
    if (parts.size() != 2 || parts[0].channel != parts[1].channel) return false;
    parts[0].track.moveNotes(parts[0].channel, 1);
    parts[1].track.moveNotes(parts[1].channel, 2);
    return true;
}

/// At equal times the earlier track goes first. The song ends with the track that had the last event.
std::string merge(std::vector<Track>& tracks) {
    const auto later = [](const Track* a, const Track* b) {
        return std::pair(a->cumulative(), a) > std::pair(b->cumulative(), b);
    };
    std::priority_queue<Track*, std::vector<Track*>, decltype(later)> waiting;
    for (Track& track : tracks) {
        if (track.advance()) waiting.push(&track);
    }

    TrackWriter writer;
    std::uint64_t end = 0;
    while (!waiting.empty()) {
        Track& track = *waiting.top();
        waiting.pop();
        writer.write(track.cumulative(), track.status(), track.event().body);
        if (track.advance()) waiting.push(&track);
        end = track.cumulative();
    }
    return writer.finish(end);
}

}  // namespace

std::optional<ConvertedSong> convert_to_format_0(std::string_view bytes) {
    const auto file = midi::parseFile(bytes);
    if (!file || file->format == independentTracksFormat) return std::nullopt;
    std::vector<Track> tracks(file->tracks.begin(), file->tracks.end());
    const bool split = splitPiano(*file, tracks);
    return ConvertedSong{midi::singleTrackFile(file->division, merge(tracks)), split};
}

}  // namespace song
