/*
 * Checks how samples become playable banks: the split of a looping sample into an intro and a loop
 * buffer, then the tables that lead from a program to a bank, and from a bank and note to buffers
 * and a pitch. The tests that look notes up load the banks into shared state first.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "sound/banks/splitter.h"
#include "sound/global.h"
#include "support/sound.h"

namespace sound {
namespace {

TEST(Splitter, FillsBothBuffersWithWholeCopiesOfTheLoop) {
    // The loop takes as many copies as fit in 25,000 samples, but at least one; the intro takes
    // copies after the start until it is longer than 25,000. A start of 10,000 and a length of
    // 7500 give 3 copies in each: 32,500 and 22,500.
    const struct {
        std::size_t start, length, intro, loop;
    } cases[] = {
        {10'000, 7500, 32'500, 22'500},   {0, 10'000, 30'000, 20'000},    {25'000, 25'000, 50'000, 25'000},
        {25'001, 12'500, 25'001, 25'000}, {1000, 30'000, 31'000, 30'000},
    };
    for (const auto& c : cases) {
        // Nine samples follow the loop and must not reach it. Each sample is numbered by its
        // place, so the ends of the loop buffer tell where it was cut.
        runtime::Pcm samples(c.start + c.length + 9);
        std::iota(samples.begin(), samples.end(), 0);
        const auto buffers = get_buffers_looping_instrument({8000, samples, {{c.start, c.start + c.length}}});
        EXPECT_EQ(buffers.intro.size(), c.intro);
        EXPECT_EQ(buffers.loop.size(), c.loop);
        EXPECT_EQ(buffers.loop.front(), samples[c.start]);
        EXPECT_EQ(buffers.loop.back(), samples[c.start + c.length - 1]);
        EXPECT_EQ(buffers.sampleRate, 8000);
    }
}

TEST(Registry, MapsProgramsToBanksAndBanksToNames) {
    const std::pair<int, BankId> cases[] = {{0, percussionBank}, {8, 25}, {10, 10}, {81, 1},
                                            {119, 106},          {200, 1}};
    for (const auto& [program, bank] : cases) EXPECT_EQ(getProgram(program), bank) << program;
    EXPECT_EQ(getProgram_name(19), "Organ");
    EXPECT_EQ(getProgram_name(silenceBank), "Error=silence");
    EXPECT_EQ(getProgram_name(2), "");
}

TEST(Registry, GivesEachNoteItsFileAndPitch) {
    test::loadBanks();
    // In bank 47, note 72 is the file of note 60 raised by 12, while 73 already uses the next
    // file, shared with 78 and lowered by 5.
    const struct {
        BankId bank;
        int note, sharesFileWith, pitch;
    } cases[] = {
        {48, 0, 128, -58}, {47, 72, 60, 12}, {47, 73, 78, -5}, {70, 92, 80, 12}, {19, 81, 95, -1},
        {19, 96, 128, 2},  {10, 94, 81, 0},  {0, 37, 38, -4},  {0, 64, 35, -5},  {0, 88, 26, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bank << ", note " << c.note);
        EXPECT_EQ(programData(c.bank, c.note).pitch, c.pitch);
        EXPECT_EQ(programData(c.bank, c.note).buffers, programData(c.bank, c.sharesFileWith).buffers);
    }
    // Keys outside 27 to 87 have buffers as well, but silent ones.
    for (int key = 0; key <= highestBankNote; ++key) {
        EXPECT_EQ(test::peakOf(programData(percussionBank, key).buffers->intro) > 0, key >= 27 && key <= 87)
            << key;
    }
}

TEST(Registry, AMissingOrMalformedFileIsLoggedAndOnlyItsNotesAreSilent) {
    testing::internal::CaptureStderr();
    // One file cannot be found, and another holds four bytes and no sound.
    create_array2D_program_data([](std::string_view path) -> std::optional<std::string> {
        if (path.ends_with("piano_60.WAV")) return std::nullopt;
        return path.ends_with("piano_63.WAV") ? "RIFF" : test::readAsset(path);
    });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("Sounds/p1_piano/piano_60.WAV"));
    EXPECT_THAT(log, testing::HasSubstr("Sounds/p1_piano/piano_63.WAV"));

    runtime::Mixer mixer;
    for (const int note : {59, 60, 63}) mixer.play(programData(pianoBank, note).buffers);
    // Only note 59 takes a voice.
    EXPECT_EQ(mixer.voiceCount(), 1);
    // Later tests in the same process must not inherit this load.
    global = {};
}

}  // namespace
}  // namespace sound
