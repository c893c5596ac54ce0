// An active thing on a screen, and the events that it may handle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/audio/buffer_played.h"
#include "runtime/device/events.h"
#include "runtime/geometry.h"
#include "runtime/objects/layers.h"

namespace runtime {

class Alarm;
class Canvas;

/// Made by runtime::create. An object that is created during a phase takes part from the next phase on.
class Object : public std::enable_shared_from_this<Object> {
public:
    /// The name is the type's own, such as "oSplash"; the replay tool shows it.
    explicit Object(std::string_view name) : name_(name) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Runs right after the constructor, once the object can be found: the place to create others.
    virtual void create() {}
    /// Runs when the screen's set-up has created all its objects; for long-lived objects on every screen.
    virtual void screenStart() {}
    /// Runs once, when the object is destroyed or its screen ends, while its neighbours are still in memory.
    virtual void cleanUp() {}

    // Asynchronous results, delivered to every active object at the start of a frame.
    virtual void audioPlayback(const BufferPlayed&) {}
    virtual void audioRecorded(const Recording&) {}
    virtual void dialogAnswered(const DialogAnswer&) {}
    virtual void filePicked(const PickedFile&) {}
    virtual void httpReplied(const HttpReply&) {}

    // The nine phases. The steps run in the order of creation, and alarms go off after the begin step.
    virtual void beginStep() {}
    virtual void step() {}
    virtual void endStep() {}
    // These three draw in room coordinates, once, for all views...
    virtual void drawBegin(Canvas&) {}
    virtual void draw(Canvas&) {}
    virtual void drawEnd(Canvas&) {}
    // ...and these on the GUI layer.
    virtual void drawGuiBegin(Canvas&) {}
    virtual void drawGui(Canvas&) {}
    virtual void drawGuiEnd(Canvas&) {}

    /// The touch area on the logical screen, for an object that has one.
    virtual std::optional<Rect> box() const { return std::nullopt; }

    /// No further event runs and handles read as empty, but the memory lasts to the end of the frame.
    void destroy();
    /// An inactive object gets no events, its alarms stand still, and runtime::find passes it over.
    void deactivate() { active_ = false; }
    void activate() { active_ = true; }

    bool isActive() const { return active_ && !destroyed_; }
    bool isDestroyed() const { return destroyed_; }
    std::string_view name() const { return name_; }

    Depth depth = 0;
    /// A long-lived object stays when the screen changes.
    bool persistent = false;

private:
    friend class Alarm;
    friend class World;

    std::string_view name_;
    std::vector<Alarm*> alarms_;
    bool active_ = true;
    bool destroyed_ = false;
};

/// A countdown in frames, held as a member of its object:
///     runtime::Alarm closing_{*this, [this] { destroy(); }};
class Alarm {
public:
    Alarm(Object& owner, std::function<void()> action);
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    /// Goes off after this many frames; a count below 1 cancels.
    void set(int frames) { left_ = frames > 0 ? frames : idle; }
    void cancel() { left_ = idle; }
    bool running() const { return left_ > 0; }
    /// The frames still to go; -1 while the alarm is not set.
    int left() const { return left_; }

private:
    friend class World;
    static constexpr int idle = -1;

    std::function<void()> action_;
    int left_ = idle;
};

/// A checked reference: empty once its object is destroyed. It still reaches an inactive object.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(object.weak_from_this()) {}

    T* get() const {
        const auto object = object_.lock();
        return object && !object->isDestroyed() ? static_cast<T*>(object.get()) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Does nothing when the object is gone already.
    void destroy() const {
        if (const auto object = object_.lock()) object->destroy();
    }

private:
    std::weak_ptr<Object> object_;
};

}  // namespace runtime
