/*
 * Runs the game one frame at a time. Posted events go either to the input queue or to a queue of
 * results. A frame then applies a waiting change of screen, takes input, hands out results, runs
 * the steps and alarms, and records the drawing into lists for whoever asks for the last frame.
 * The state sits in one State object, which the free functions at the end reach through a pointer
 * that the constructor sets and the destructor clears, so they need a living engine. A change of
 * screen queued midway silences the object events that are left, until the frame settles.
 */
#include "runtime/engine.h"

#include <cassert>
#include <deque>

#include "runtime/audio/mixer.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/library.h"

namespace runtime {

struct Engine::State {
    State(const Device& theDevice, Files theFiles) : device(theDevice), files(std::move(theFiles)) {}

    void deliverResults();
    void runSteps();
    void record();

    /// Once a change of screen is queued, the old screen has had its last event.
    World::Visit whileScreenLasts(auto event) {
        // The test is made afresh for each object, so once a handler asks for another screen, the
        // objects after it in the same walk are passed over.
        return [this, event](Object& object) {
            if (!screens.isChanging()) std::invoke(event, object);
        };
    }

    template <typename Result>
    void broadcast(void (Object::*event)(const Result&), const Result& result) {
        world.forEachActive(whileScreenLasts([&](Object& object) { (object.*event)(result); }));
    }

    // Members are built in this order and destroyed in reverse: chance and library need device and
    // files before them, and the world goes before the mixer, input and screens.
    Device device;
    Files files;
    Chance chance{device.seed};
    Library library{files};
    Mixer mixer;
    Input input;
    Stage stage;
    Screens screens;
    World world;

    std::deque<Event> results;
    Frame recording;
    Frame shown;
    long frameCount = 0;
    double frameSeconds = 1.0 / framesPerSecond;
};

namespace {
Engine::State* running = nullptr;
}

void Engine::State::deliverResults() {
    mixer.poll([this](const BufferPlayed& notice) { broadcast(&Object::audioPlayback, notice); });

    // A result that a handler causes waits for the next frame, and so do those behind a change of screen.
    for (size_t due = results.size(); due > 0 && !screens.isChanging(); --due) {
        // Taken off the queue before a handler runs. With two results waiting and a handler that
        // posts a third, due counts 2, 1 and the third stays queued.
        const Event event = std::move(results.front());
        results.pop_front();
        if (const auto* answer = std::get_if<DialogAnswer>(&event))
            broadcast(&Object::dialogAnswered, *answer);
        if (const auto* file = std::get_if<PickedFile>(&event)) broadcast(&Object::filePicked, *file);
        if (const auto* sound = std::get_if<Recording>(&event)) broadcast(&Object::audioRecorded, *sound);
        if (const auto* reply = std::get_if<HttpReply>(&event)) broadcast(&Object::httpReplied, *reply);
    }
}

void Engine::State::runSteps() {
    world.forEachActive(whileScreenLasts(&Object::beginStep));
    // The countdown does not go through whileScreenLasts, so this return is what keeps alarms from
    // counting once a begin step has queued a change.
    if (screens.isChanging()) return;
    // Counting is a pass of its own before the ringing, so an alarm set by another's action is
    // first counted down in the next frame.
    world.countDownAlarms();
    world.forEachActive(whileScreenLasts([this](Object& object) { world.ringAlarms(object); }));
    world.forEachActive(whileScreenLasts(&Object::step));
    world.forEachActive(whileScreenLasts(&Object::endStep));
}

void Engine::State::record() {
    using DrawEvent = void (Object::*)(Canvas&);
    // Starts afresh with each frame, but carries over from the room to the GUI: the first GUI
    // phase begins with the pen as the last room phase left it.
    Pen pen;
    const auto drawInto = [&](DrawList& list, std::initializer_list<DrawEvent> phases) {
        list.clear();
        Canvas canvas(list);
        canvas.pen = pen;
        for (const DrawEvent phase : phases) {
            world.forEachByDepth(whileScreenLasts([&](Object& object) { (object.*phase)(canvas); }));
        }
        pen = canvas.pen;
    };
    drawInto(recording.room, {&Object::drawBegin, &Object::draw, &Object::drawEnd});
    drawInto(recording.gui, {&Object::drawGuiBegin, &Object::drawGui, &Object::drawGuiEnd});

    // A frame that a change of screen has cut short is never shown: the one before it stays up.
    if (screens.isChanging()) return;
    // Copied along with the drawing, so that later changes to the stage do not touch a frame
    // already recorded.
    recording.stage = stage;
    std::swap(recording, shown);
}

Engine::Engine(const Device& device, Files files)
    : state_(std::make_unique<State>(device, std::move(files))) {
    assert(!running && "one engine at a time");
    // Set after State is complete, so nothing that runs while State is being built may call the
    // free functions.
    running = state_.get();
}

Engine::~Engine() {
    // Cleared while running is still set, because clean-up handlers may call the free functions.
    state_->world.clear(true);
    running = nullptr;
}

void Engine::post(Event event) {
    // Input copies what it accepts; when it answers false, the event is still whole and can be
    // moved.
    if (!state_->input.post(event)) state_->results.push_back(std::move(event));
}

void Engine::runFrame(double seconds) {
    settle();
    ++state_->frameCount;
    // Set before any handler runs, since frameFactor depends on it: 0.02 seconds gives 0.02 * 60 =
    // 1.2 frames.
    state_->frameSeconds = seconds;
    state_->input.beginFrame();
    state_->deliverResults();
    state_->runSteps();
    state_->record();
    settle();
}

void Engine::settle() {
    state_->world.sweep();
    state_->screens.applyChange(state_->world, state_->stage);
}

const Frame& Engine::lastFrame() const {
    // The reference stays good as long as the engine, but the next finished frame is swapped into
    // it.
    return state_->shown;
}
long Engine::frameCount() const {
    return state_->frameCount;
}

Chance& chance() {
    return running->chance;
}
const Files& files() {
    return running->files;
}
Input& input() {
    return running->input;
}
Library& library() {
    return running->library;
}
Mixer& mixer() {
    return running->mixer;
}
Screens& screens() {
    return running->screens;
}
Stage& stage() {
    return running->stage;
}
World& world() {
    return running->world;
}

bool isDesktop() {
    return running->device.isDesktop;
}
Dialogs& dialogs() {
    return running->device.dialogs;
}
Display& display() {
    return running->device.display;
}
Http& http() {
    return running->device.http;
}
Loudspeaker& loudspeaker() {
    return running->device.loudspeaker;
}
Microphone& microphone() {
    return running->device.microphone;
}

double secondsNow() {
    return running->device.clock.seconds();
}
double frameSeconds() {
    return running->frameSeconds;
}

}  // namespace runtime
