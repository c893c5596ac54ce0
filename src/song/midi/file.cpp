/*
 * Splits the bytes of a MIDI file into views of its tracks, and wraps events into a new file of
 * one track. The views point into the bytes given to `parseFile`, which must outlive the `File`.
 */
#include "song/midi/file.h"

namespace song::midi {
namespace {

constexpr std::string_view headerTag = "MThd";
constexpr std::string_view trackTag = "MTrk";
constexpr std::size_t headerSize = 6;
constexpr int smpteFlag = 0x8000;

struct Chunk {
    std::string_view tag;
    std::string_view body;
};

std::optional<Chunk> takeChunk(std::string_view& bytes) {
    constexpr std::size_t tagAndLength = 8;
    if (bytes.size() < tagAndLength) return std::nullopt;
    // `substr` clips a length that runs past the end: 100 declared with 60 bytes left gives a body
    // of 60. The next line therefore steps by the body's real size, not the declared one.
    const Chunk chunk{bytes.substr(0, 4), bytes.substr(tagAndLength, bigEndian(bytes.substr(4, 4)))};
    bytes.remove_prefix(tagAndLength + chunk.body.size());
    return chunk;
}

// 480 in two bytes becomes 0x01 0xE0; bits above the given size are dropped.
std::string toBigEndian(std::size_t value, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
    return bytes;
}

std::string chunkOf(std::string_view tag, std::string_view body) {
    return std::string(tag).append(toBigEndian(body.size(), 4)).append(body);
}

}  // namespace

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The bytes are taken as unsigned, or one above 127 would spread its sign over the higher
    // bits.
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<File> parseFile(std::string_view bytes) {
    const auto header = takeChunk(bytes);
    if (!header || header->tag != headerTag || header->body.size() < headerSize) return std::nullopt;
    const auto field = [&](int offset) {
        return static_cast<int>(bigEndian(header->body.substr(offset, 2)));
    };

    File file{.format = field(0), .division = field(4)};
    if (file.division == 0 || (file.division & smpteFlag) != 0) return std::nullopt;
    // Only track chunks count towards the declared number, so an unknown chunk does not cost a
    // track.
    while (std::ssize(file.tracks) < field(2)) {
        const auto chunk = takeChunk(bytes);
        if (!chunk) break;
        if (chunk->tag == trackTag) file.tracks.push_back(chunk->body);
    }
    return file;
}

std::string singleTrackFile(int division, std::string_view events) {
    const std::string header = toBigEndian(0, 2) + toBigEndian(1, 2) + toBigEndian(division, 2);
    return chunkOf(headerTag, header) + chunkOf(trackTag, events);
}

}  // namespace song::midi
