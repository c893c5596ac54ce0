/*
 * Converts between the bytes of a WAV file and a `Wav`. Decoding checks the RIFF header, walks the
 * chunks up to the audio, checks the format, then copies the samples and reads the loop. Encoding
 * builds the chunks and wraps them in the outer one, each behind its id and size. Both directions
 * share the constants for the format, so a change to these affects reading and writing alike.
 */
#include "runtime/audio/wav.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace runtime {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are copied as they lie in the file");

constexpr std::size_t riffHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::uint32_t bytesPerSample = 2;
constexpr std::uint32_t highestSampleRate = 768'000;

// Both chunks are rows of 32-bit words, and two of the format's words hold a pair of 16-bit fields.
enum FormatWord { encodingAndChannels, rate, byteRate, frameSizeAndBits, formatWords };
enum SamplerWord { loopCount = 7, firstLoopStart = 11, firstLoopLast = 12, samplerWords = 15 };
constexpr std::uint32_t pcmMono = 1 | 1 << 16;
constexpr std::uint32_t sixteenBits = bytesPerSample | 16 << 16;

std::uint32_t word(std::string_view bytes, std::size_t index) {
    std::uint32_t value = 0;
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value, index * sizeof value);
    return value;
}

std::string words(std::initializer_list<std::size_t> values) {
    std::string bytes;
    for (const std::size_t value : values) {
        // Lowest byte first, and only the low 32 bits of a value: 300 becomes the bytes 44, 1, 0,
        // 0.
        for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

// Adds no padding byte, so bodies must have an even size. Those built here do: 16 bytes of format,
// 60 of sampler, and 2 for each sample.
std::string chunk(std::string_view id, std::string_view body) {
    return std::string(id).append(words({body.size()})).append(body);
}

struct Chunks {
    std::string_view format;
    std::string_view sampler;
    std::string_view data;
};

/// Walks from chunk to chunk as far as the audio.
std::optional<Chunks> findChunks(std::string_view rest) {
    Chunks found;
    while (rest.size() >= chunkHeaderSize) {
        const std::string_view id = rest.substr(0, 4);
        const std::size_t size = word(rest, 1);
        const std::string_view body = rest.substr(chunkHeaderSize, size);
        // `substr` stops at the end of the input, so a body shorter than `size` belongs to a chunk
        // that was cut off.
        if (body.size() < size) break;
        if (id == "fmt ") found.format = body;
        if (id == "smpl") found.sampler = body;
        if (id == "data") return Chunks{found.format, found.sampler, body};
        // A body of odd size is followed by a padding byte: 5 bytes take up 8 + 5 + 1 = 14. The
        // `min` covers a last chunk that lacks its padding, where `remove_prefix` would otherwise
        // go past the end.
        rest.remove_prefix(std::min(rest.size(), chunkHeaderSize + size + size % 2));
    }
    return std::nullopt;
}

bool isSixteenBitMono(std::string_view format) {
    return format.size() >= formatWords * sizeof(std::uint32_t) &&
           word(format, encodingAndChannels) == pcmMono && word(format, frameSizeAndBits) == sixteenBits &&
           word(format, rate) > 0 && word(format, rate) <= highestSampleRate;
}

std::optional<WavLoop> readLoop(std::string_view sampler, std::size_t sampleCount) {
    if (sampler.size() < samplerWords * sizeof(std::uint32_t) || word(sampler, loopCount) == 0) {
        return std::nullopt;
    }
    const std::size_t start = word(sampler, firstLoopStart);
    const std::size_t last = word(sampler, firstLoopLast);
    if (start > last || last >= sampleCount) return std::nullopt;
    // The file names the last sample of the loop, `WavLoop` the one after it: 100 to 199 becomes
    // {100, 200}. `samplerChunk` does the reverse.
    return WavLoop{start, last + 1};
}

std::string samplerChunk(const WavLoop& loop, std::size_t sampleRate) {
    constexpr std::size_t middleC = 60;
    const std::size_t nanosecondsPerSample = 1'000'000'000 / sampleRate;
    // The order must agree with `SamplerWord`: in these nine words the 1 is word 7, the loop
    // count, and the loop's start and last sample follow as words 11 and 12.
    const std::string header = words({0, 0, nanosecondsPerSample, middleC, 0, 0, 0, 1, 0});
    return chunk("smpl", header + words({0, 0, loop.start, loop.end - 1, 0, 0}));
}

}  // namespace

std::optional<Wav> decodeWav(std::string_view bytes) {
    if (bytes.size() < riffHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    const auto chunks = findChunks(bytes.substr(riffHeaderSize));
    if (!chunks || !isSixteenBitMono(chunks->format)) return std::nullopt;

    Wav wav{static_cast<int>(word(chunks->format, rate)), Pcm(chunks->data.size() / bytesPerSample)};
    // The length comes from the samples, not the chunk, so an odd last byte is left out: 5 bytes
    // give 2 samples.
    chunks->data.copy(reinterpret_cast<char*>(wav.samples.data()), wav.samples.size() * bytesPerSample);
    wav.loop = readLoop(chunks->sampler, wav.samples.size());
    return wav;
}

std::string encodeWav(const Wav& wav) {
    const auto sampleRate = static_cast<std::size_t>(wav.sampleRate);
    const std::string_view audio(reinterpret_cast<const char*>(wav.samples.data()),
                                 wav.samples.size() * bytesPerSample);
    std::string body = "WAVE";
    body += chunk("fmt ", words({pcmMono, sampleRate, sampleRate * bytesPerSample, sixteenBits}));
    // This has to stand ahead of the audio, because `findChunks` goes no further than the data
    // chunk.
    if (wav.loop) body += samplerChunk(*wav.loop, sampleRate);
    body += chunk("data", audio);
    return chunk("RIFF", body);
}

}  // namespace runtime
