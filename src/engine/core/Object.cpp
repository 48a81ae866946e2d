/*
 * Counts references and live objects, and wraps an object's timers as callbacks for the
 * `Scheduler`. What `create` makes is held by the pool until that is drained, and afterwards lives
 * only while another `Ref` holds it.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

int liveCount = 0;
std::vector<Ref<Object>> autoreleasePool;

}  // namespace

Object::Object() {
    ++liveCount;
}

Object::~Object() {
    // The scheduler keeps plain pointers to its targets, so they must be cleared before the object
    // is gone.
    Scheduler::cancelAll(*this);
    --liveCount;
}

void Object::release() {
    if (--referenceCount_ == 0) delete this;
}

void Object::schedule(std::string_view key, float interval, Tick tick) {
    scheduleAfter(key, interval, interval, std::move(tick));
}

void Object::scheduleAfter(std::string_view key, float delay, float interval, Tick tick) {
    // `Scheduler::add` does not look for an equal key, so the old timer is ended first.
    unschedule(key);
    Scheduler::add(*this, key, delay, interval, [tick = std::move(tick)](float seconds) {
        tick(seconds);
        return true;
    });
}

void Object::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    unschedule(key);
    Scheduler::add(*this, key, delay, 0, [callback = std::move(callback)](float) {
        callback();
        // Ends the timer after one run, so its interval of 0 does not make it repeat.
        return false;
    });
}

void Object::unschedule(std::string_view key) {
    Scheduler::cancel(*this, key);
}

int Object::getLiveCount() {
    return liveCount;
}

void autorelease(Object* object) {
    autoreleasePool.emplace_back(object);
}

void drainAutoreleasePool() {
    // A destructor may create objects in its turn.
    while (!autoreleasePool.empty()) std::exchange(autoreleasePool, {});
}

}  // namespace engine
