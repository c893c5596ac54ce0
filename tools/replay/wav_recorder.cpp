/*
 * Writes a header for empty sound first, then appends raw samples behind it. The two sizes in the
 * header are brought up to date by flush(), so sound appended later is not yet counted.
 */
#include "replay/wav_recorder.h"

#include <stdexcept>

#include "runtime/audio/wav.h"

namespace replay {
namespace {

constexpr std::streamoff sizeField = sizeof(std::uint32_t);

}  // namespace

WavRecorder::WavRecorder(const std::string& path) : file_(path, std::ios::binary) {
    if (!file_) throw std::runtime_error("cannot write " + path);
    file_ << runtime::encodeWav({});
    headerSize_ = file_.tellp();
}

void WavRecorder::append(std::span<const std::int16_t> samples) {
    file_.write(reinterpret_cast<const char*>(samples.data()),
                static_cast<std::streamsize>(samples.size_bytes()));
}

void WavRecorder::flush() {
    const std::streamoff end = file_.tellp();
    // With a 44-byte header and 100 bytes of sound, end is 144: offset 4 gets 136, offset 40 gets
    // 100.
    writeSizeOfRest(sizeField, end);
    writeSizeOfRest(headerSize_ - sizeField, end);
    // Back to the end, or the next append would overwrite the sound.
    file_.seekp(end).flush();
}

void WavRecorder::writeSizeOfRest(std::streamoff at, std::streamoff end) {
    const auto size = static_cast<std::uint32_t>(end - at - sizeField);
    file_.seekp(at).write(reinterpret_cast<const char*>(&size), sizeField);
}

}  // namespace replay
