/*
 * Ends objects and enters alarms in their owner's list.
 */
#include "runtime/objects/object.h"

#include <utility>

namespace runtime {

void Object::destroy() {
    // The flag is set before cleanUp runs, so destroying again from within it does nothing.
    if (!std::exchange(destroyed_, true)) cleanUp();
}

Alarm::Alarm(Object& owner, std::function<void()> action) : action_(std::move(action)) {
    owner.alarms_.push_back(this);
}

}  // namespace runtime
