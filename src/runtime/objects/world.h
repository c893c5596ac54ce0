// The objects of the running screen and the long-lived ones, and the walks over them.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/objects/object.h"

namespace runtime {

class World {
public:
    /// Takes the object in, and runs its create event.
    void add(std::shared_ptr<Object> object, Depth depth);

    /// The objects of exactly this type, oldest first, inactive and destroyed ones among them.
    std::span<Object* const> ofType(std::type_index type) const;

    using Visit = std::function<void(Object&)>;
    /// Visits the active objects in the order of their creation.
    void forEachActive(const Visit& visit);
    /// Visits the active objects from back to front.
    void forEachByDepth(const Visit& visit);

    void countDownAlarms();
    void ringAlarms(Object& object);

    /// Destroys the screen's objects, newest first; the long-lived ones only when asked to.
    void clear(bool longLivedToo);
    /// Frees the destroyed objects. No event may be running.
    void sweep();

private:
    std::vector<std::shared_ptr<Object>> objects_;
    std::unordered_map<std::type_index, std::vector<Object*>> byType_;
};

}  // namespace runtime
