// Writes sound to a WAV file as it comes, so that a long replay does not pile it up in memory.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace replay {

class WavRecorder {
public:
    /// Throws when the file cannot be created.
    explicit WavRecorder(const std::string& path);

    void append(std::span<const std::int16_t> samples);
    /// Makes the file whole as it stands, so that it can be read while the replay goes on.
    void flush();

private:
    void writeSizeOfRest(std::streamoff at, std::streamoff end);

    std::ofstream file_;
    std::streamoff headerSize_;
};

}  // namespace replay
