#include "runtime/objects/world.h"

#include <algorithm>

namespace runtime {

void World::add(std::shared_ptr<Object> object, Depth depth) {
    Object& added = *object;
    added.depth = depth;
    byType_[typeid(added)].push_back(&added);
    objects_.push_back(std::move(object));
    added.create();
}

std::span<Object* const> World::ofType(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? std::span<Object* const>{} : found->second;
}

void World::forEachActive(const Visit& visit) {
    // By index, and only as far as the present end: a visit may add objects.
    for (size_t i = 0, count = objects_.size(); i < count; ++i) {
        if (objects_[i]->isActive()) visit(*objects_[i]);
    }
}

void World::forEachByDepth(const Visit& visit) {
    std::vector<Object*> order;
    order.reserve(objects_.size());
    for (const auto& object : objects_) order.push_back(object.get());
    std::ranges::stable_sort(order, std::greater{}, &Object::depth);
    for (Object* object : order) {
        if (object->isActive()) visit(*object);
    }
}

// All count down before any rings, so an alarm that another one sets keeps its full time.
void World::countDownAlarms() {
    forEachActive([](Object& object) {
        for (Alarm* alarm : object.alarms_) {
            if (alarm->running()) --alarm->left_;
        }
    });
}

void World::ringAlarms(Object& object) {
    for (Alarm* alarm : object.alarms_) {
        if (alarm->left_ != 0 || !object.isActive()) continue;
        alarm->cancel();
        alarm->action_();
    }
}

void World::clear(bool longLivedToo) {
    for (size_t i = objects_.size(); i-- > 0;) {
        if (longLivedToo || !objects_[i]->persistent) objects_[i]->destroy();
    }
    sweep();
}

void World::sweep() {
    const auto isDestroyed = [](const auto& object) { return object->isDestroyed(); };
    if (std::ranges::none_of(objects_, isDestroyed)) return;

    for (auto& [type, objects] : byType_) std::erase_if(objects, isDestroyed);
    // Newest first, so that an object goes before the one that made it.
    for (size_t i = objects_.size(); i-- > 0;) {
        if (isDestroyed(objects_[i])) objects_[i].reset();
    }
    std::erase(objects_, nullptr);
}

}  // namespace runtime
