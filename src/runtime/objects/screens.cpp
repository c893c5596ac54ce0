/*
 * Keeps set-up functions by name and holds a requested change until applyChange clears the world
 * and builds the new screen.
 */
#include "runtime/objects/screens.h"

#include <utility>

#include "runtime/log.h"
#include "runtime/objects/world.h"
#include "runtime/stage.h"

namespace runtime {

void Screens::define(std::string_view name, std::function<void()> setUp) {
    // The first screen defined is where a restart begins.
    if (setUps_.empty()) first_ = name;
    setUps_[std::string(name)] = std::move(setUp);
}

void Screens::goTo(std::string_view name) {
    if (!setUps_.contains(name)) return logLine("There is no screen " + std::string(name));
    // A pending restart outranks later requests.
    if (!restarting_) next_ = name;
}

void Screens::restartProgram() {
    next_ = first_;
    restarting_ = true;
}

void Screens::applyChange(World& world, Stage& stage) {
    // Loops because a set-up or screenStart may itself ask for another screen.
    while (next_) {
        world.clear(std::exchange(restarting_, false));
        current_ = *std::exchange(next_, std::nullopt);
        // Resets the stage to its defaults but keeps the surface.
        stage = {.surface = stage.surface};
        setUps_.at(current_)();
        world.forEachActive([this](Object& object) {
            if (!isChanging()) object.screenStart();
        });
    }
}

}  // namespace runtime
