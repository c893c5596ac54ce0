// The frame loop: the order of events, alarms, the life of objects and changes of screen.
#include <gmock/gmock.h>

#include "support/game.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Notes its events in a diary, and does what the test asks in its step.
struct Probe : Object {
    Probe(std::string_view name, Diary& theDiary) : Object(name), diary(theDiary) {}

    void note(const std::string& event) { diary.push_back(std::string(name()) + " " + event); }
    void beginStep() override { note("begin"); }
    void step() override {
        note("step");
        // Calling an empty std::function throws, so a probe without a task skips it.
        if (inStep) inStep();
    }
    void draw(Canvas&) override { note("draw"); }
    void drawGui(Canvas&) override { note("gui"); }
    void cleanUp() override { note("gone"); }

    Diary& diary;
    std::function<void()> inStep;
    Alarm alarm{*this, [this] { note("alarm"); }};
};

struct EngineTest : testing::Test {
    // The diary is cleared first, so the result holds the events of this one frame.
    Diary frame() {
        diary.clear();
        game.run();
        return diary;
    }

    // Declared before the game and so destroyed after it, because probes write to the diary by
    // reference as late as their cleanUp.
    Diary diary;
    test::TempFolder data;
    test::Game game{data, [] {}};
    // The depths 1 and 2 set the drawing order, the greater one first; stepping goes front before
    // back.
    Probe& front = create<Probe>(1, "front", diary);
    Probe& back = create<Probe>(2, "back", diary);
};

TEST_F(EngineTest, EachPhaseRunsForAllObjectsAndDrawsBackToFront) {
    back.alarm.set(1);
    EXPECT_THAT(frame(), ElementsAre("front begin", "back begin", "back alarm", "front step", "back step",
                                     "back draw", "front draw", "back gui", "front gui"));
}

TEST_F(EngineTest, AnInactiveObjectIsNotFoundAndItsAlarmStandsStill) {
    // Three frames to go: one passes here, ten do not count while front is inactive, and the
    // second frame after activate() rings it.
    front.alarm.set(3);
    game.run();
    front.deactivate();
    game.run(10);
    EXPECT_EQ(find<Probe>(), &back);
    EXPECT_EQ(find<Probe>(Among::all), &front);

    front.activate();
    EXPECT_THAT(frame(), testing::Not(testing::Contains("front alarm")));
    EXPECT_THAT(frame(), testing::Contains("front alarm"));
    EXPECT_FALSE(front.alarm.running());
}

TEST_F(EngineTest, ObjectsMayBeDestroyedAndCreatedInTheMiddleOfAPhase) {
    const Handle<Probe> handle = back;
    // front destroys itself inside its own step, yet this lambda, which front holds, still has to
    // create an object afterwards. back loses its step, and the new object is only drawn in this
    // frame.
    front.inStep = [&] {
        destroyAll<Probe>();
        create<Probe>(0, "new", diary);
    };
    EXPECT_THAT(frame(), ElementsAre("front begin", "back begin", "front step", "front gone", "back gone",
                                     "new draw", "new gui"));
    EXPECT_FALSE(handle);
}

TEST_F(EngineTest, TheLastRequestForAScreenCountsAndEndsTheOldOne) {
    screens().define("skipped", [&] { diary.emplace_back("skipped opens"); });
    screens().define("failing", [&] {
        create<Probe>(0, "half-built", diary);
        screens().goTo("test");
    });
    // Carries back over the change of screen, though its step and draw drop out of that frame;
    // restartProgram() ends it all the same.
    back.persistent = true;
    // The second request replaces the first, so "skipped" stays unopened. "failing" asks for
    // "test" while it is still opening, and what it had built is ended too.
    front.inStep = [] {
        screens().goTo("skipped");
        screens().goTo("failing");
    };
    EXPECT_THAT(frame(),
                ElementsAre("front begin", "back begin", "front step", "front gone", "half-built gone"));
    EXPECT_EQ(game.screen(), "test");
    EXPECT_TRUE(game.has("back"));

    screens().restartProgram();
    EXPECT_THAT(frame(), ElementsAre("back gone"));
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(EngineTest, ATapQuickerThanAFrameIsAPressAndThenARelease) {
    game.down(3, {10, 20});
    // Both events arrive before one frame; the release waits for the next, so that a step can see
    // the press.
    game.up(3);
    game.run();
    EXPECT_TRUE(input().finger(3).pressed && input().finger(3).held && !input().finger(3).released);
    game.run();
    EXPECT_TRUE(input().finger(3).releasedIn({0, 0, 10, 20}) && !input().finger(3).held);
    game.run();
    EXPECT_FALSE(input().finger(3).released);
}

TEST_F(EngineTest, BackspaceErasesAWholeCharacter) {
    game.type("aé");
    game.run();
    EXPECT_TRUE(input().keyPressed(Key::A));
    // The é is two bytes in UTF-8, and one Backspace takes both.
    game.key(Key::Backspace);
    game.run();
    EXPECT_EQ(input().typedText(), "a");
    EXPECT_FALSE(input().keyHeld(Key::A));
}

TEST(Stage, ATouchIsSeenThroughTheTopmostPortUnderIt) {
    Stage stage;
    stage.views[0] = {true, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
    // Shows its part of the room ten times enlarged in the lower half: 960 / 10 + 3000 = 3096, and
    // (810 - 540) / 10 + 1000 = 1027.
    stage.views[2] = {true, {3000, 1000, 192, 54}, {0, 540, 1920, 540}};
    EXPECT_EQ(stage.toRoom({960, 100}), (Point{960, 100}));
    EXPECT_EQ(stage.toRoom({960, 810}), (Point{3096, 1027}));
    EXPECT_EQ(stage.toScreen({3096, 1027, 1, 1}), (Rect{960, 810, 10, 10}));
}

}  // namespace
}  // namespace runtime
