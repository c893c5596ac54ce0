/*
 * Sends a small looped sound through encodeWav and decodeWav, with the bytes altered in between to
 * show what the decoder tolerates, drops or refuses.
 */
#include "runtime/audio/wav.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

using namespace std::string_literals;

const Wav looped{22'050, {1, -2, 3, -4, 5, -6}, WavLoop{2, 6}};

TEST(Wav, FindsItsChunksByTheirSizesAndNotByTheirNames) {
    std::string bytes = encodeWav(looped);
    // The LIST payload is 9 bytes, an odd size, so a padding byte follows that the size leaves
    // out.
    bytes.insert(bytes.find("smpl"), "LIST\x09\0\0\0smpl data\0"s);
    const Wav read = decodeWav(bytes + "junk behind the audio").value();
    EXPECT_EQ(read.sampleRate, looped.sampleRate);
    EXPECT_EQ(read.samples, looped.samples);
    EXPECT_EQ(read.loop, looped.loop);
}

TEST(Wav, ABadOrLateLoopIsNoLoop) {
    // With six samples, an end of 7 runs past them, 3 lies before its start, and 0 to 0 is empty.
    for (const WavLoop loop : {WavLoop{2, 7}, WavLoop{4, 3}, WavLoop{0, 0}}) {
        EXPECT_FALSE(decodeWav(encodeWav({8000, looped.samples, loop})).value().loop) << loop.end;
    }
    const std::string bytes = encodeWav(looped);
    const std::string late = encodeWav({8000, looped.samples}) + bytes.substr(bytes.find("smpl"));
    EXPECT_FALSE(decodeWav(late).value().loop);
}

TEST(Wav, RefusesACutFileAndOtherFormats) {
    // A rate of 256 is stored as the bytes 0, 1, 0, 0 from offset 24, so clearing byte 25 alone
    // makes it zero.
    const std::string bytes = encodeWav({256, looped.samples, looped.loop});
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(decodeWav(bytes.substr(0, size))) << size;

    const std::pair<std::size_t, char> floatStereoRatelessEightBit[] = {{20, 3}, {22, 2}, {25, 0}, {34, 8}};
    for (const auto& [at, value] : floatStereoRatelessEightBit) {
        EXPECT_FALSE(decodeWav(std::string(bytes).replace(at, 1, 1, value))) << at;
    }
}

}  // namespace
}  // namespace runtime
