// The frame loop, and the way to everything that it runs on. One engine exists at a time, and the free
// functions below reach it. Only the mixer is touched by another thread.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "runtime/chance.h"
#include "runtime/device/device.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/objects/screens.h"
#include "runtime/objects/world.h"
#include "runtime/stage.h"

namespace runtime {

class Library;
class Mixer;
struct Frame;

constexpr int framesPerSecond = 60;

class Engine {
public:
    Engine(const Device& device, Files files);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Queues what the device has to tell for the next frame.
    void post(Event event);
    /// Runs one frame that stands for this much time.
    void runFrame(double seconds);
    /// Makes a change of screen that was asked for outside a frame, such as the first.
    void settle();

    /// The last frame that was drawn to its end.
    const Frame& lastFrame() const;
    long frameCount() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

Chance& chance();
const Files& files();
Input& input();
Library& library();
Mixer& mixer();
Screens& screens();
Stage& stage();
World& world();

bool isDesktop();
Dialogs& dialogs();
Display& display();
Http& http();
Loudspeaker& loudspeaker();
Microphone& microphone();

/// Since the program started.
double secondsNow();
/// How long this frame is, in seconds.
double frameSeconds();
/// How long this frame is, in frames: about 1.
inline double frameFactor() {
    return frameSeconds() * framesPerSecond;
}

/// Makes an object at a depth, and runs its create event. The reference is good for this frame; keep
/// a Handle to reach the object later, unless it is sure to live as long as its holder.
template <typename T, typename... Arguments>
T& create(Depth depth, Arguments&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    T& created = *object;
    world().add(std::move(object), depth);
    return created;
}

enum class Among { active, all };

/// The oldest object of exactly this type, or null.
template <typename T>
T* find(Among among = Among::active) {
    for (Object* object : world().ofType(typeid(T))) {
        if (among == Among::all ? !object->isDestroyed() : object->isActive()) return static_cast<T*>(object);
    }
    return nullptr;
}

/// Destroys every object of exactly this type, active or not.
template <typename T>
void destroyAll() {
    while (T* object = find<T>(Among::all)) object->destroy();
}

}  // namespace runtime
