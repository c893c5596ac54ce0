// The replay tool's language.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/render/image.h"
#include "replay/commands.h"
#include "replay/wav_recorder.h"
#include "runtime/audio/wav.h"
#include "runtime/engine.h"
#include "support/game.h"

namespace replay {
namespace {

using nlohmann::json;

// data is declared before game because the game is built on the folder and must be destroyed
// before it.
struct ReplayTest : testing::Test {
    // parse throws on anything but JSON, so each command sent this way also checks the form of its
    // reply.
    json say(const std::string& line) { return json::parse(execute(game, line)); }

    test::TempFolder data;
    test::Game game{data};
};

TEST_F(ReplayTest, AFailedCommandAnswersWithAnErrorAndChangesNothing) {
    for (const char* line : {"", "dance", "run", "run -1", "run 1 fast", "down 5 0 0", "down 0 1", "key Nope",
                             "turn over", "screen 0 900", "screen 1440", "mic /no/such.wav",
                             "play watch /no/such.mid", "shot /proc/shot.png", "\xFF"}) {
        // Even the byte \xFF, which is not valid UTF-8, must come back as an error in well-formed
        // JSON.
        EXPECT_TRUE(say(line).contains("error")) << line;
    }
    // Still frame 0: none of the malformed run commands has advanced the game.
    EXPECT_EQ(say("look")["frame"], 0);
}

TEST_F(ReplayTest, LookDescribesTheLastFrameAndShotDrawsIt) {
    // Ten frames of 50 milliseconds each, hence the 0.5 seconds checked below.
    say("run 10 50");
    const json look = say("look");
    EXPECT_EQ(look["frame"], 10);
    EXPECT_EQ(look["size"], json({1920, 1080}));
    EXPECT_THAT(look["objects"], testing::Contains(json{{"name", "oSplash"}, {"box", nullptr}}));
    EXPECT_EQ(look["texts"][0]["text"], "Quorvel");
    EXPECT_EQ(look["untranslated"], json::array()) << "every text that the splash asks for is a key";
    EXPECT_NEAR(runtime::secondsNow(), 0.5, 1e-9);

    // The blank in the file name checks that the path runs to the end of the line.
    say("shot " + data.path() + "/a shot.png");
    EXPECT_THAT(data.read("a shot.png"), testing::StartsWith("\x89PNG"));

    say("screen 900 1440");
    say("run 1");
    // The height stays 1080 and the width follows the shape of the screen, long side across: 1080
    // * 1440 / 900 = 1728.
    EXPECT_EQ(say("look")["size"], json({1728, 1080}));
}

TEST_F(ReplayTest, AShotDrawsTheOldestOpenDialogOverTheFrameAsTheWindowDoes) {
    say("run 10");
    say("shot " + data.path() + "/plain.png");
    runtime::dialogs().alert("Told first");
    runtime::dialogs().question("Asked after?");
    say("shot " + data.path() + "/told.png");
    // Answers the alert, the older of the two, which leaves the question for the next shot.
    say("answer yes");
    say("shot " + data.path() + "/asked.png");

    const platform::Image plain = platform::decodePng(data.read("plain.png"));
    const platform::Image alert = platform::decodePng(data.read("told.png"));
    const platform::Image question = platform::decodePng(data.read("asked.png"));
    // Inside the card, to the left of its text and buttons; the card is white.
    constexpr platform::Pixel white{255, 255, 255, 255};
    // Without this, the white found in the other two shots could have come from the frame beneath
    // the card.
    EXPECT_NE(plain.at(400, 540), white);
    EXPECT_EQ(alert.at(400, 540), white);
    EXPECT_EQ(question.at(400, 540), white);
    // Both cards are white at the tested point, so only the whole pictures can tell the dialogs
    // apart.
    EXPECT_NE(alert.pixels, question.pixels);
}

TEST_F(ReplayTest, TheRecordingIsAWholeWavFileAfterEachFlush) {
    WavRecorder recorder(data.path() + "/out.wav");
    // The listener holds a reference to a local recorder, so no frame may run once the test body
    // has ended.
    game.listener = [&](auto sound) { recorder.append(sound); };
    for (const size_t frames : {2, 4}) {
        game.run(2);
        recorder.flush();
        // The recorder stays open between rounds; the file must hold 2 * 735 = 1470 samples after
        // the first and 2940 after the second.
        EXPECT_EQ(runtime::decodeWav(data.read("out.wav")).value().samples.size(), frames * 735);
    }
}

}  // namespace
}  // namespace replay
