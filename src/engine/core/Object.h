// The reference-counted base of everything that lives on a screen, and the owner of its timers. Objects belong to the
// main thread: make them with `create` and hold them with `Ref`.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

class Object {
public:
    /// Is handed the seconds that have passed since it last ran.
    using Tick = std::function<void(float)>;

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second phase of construction. An object that answers false is destroyed.
    virtual bool init() { return true; }

    /// Runs `tick` every `interval` seconds, or every frame for 0. A timer replaces the one that had its key, and ends
    /// with its object.
    void schedule(std::string_view key, float interval, Tick tick);
    /// The same, with the first tick after `delay` seconds.
    void scheduleAfter(std::string_view key, float delay, float interval, Tick tick);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);

    /// How many objects exist, for finding leaks.
    static int getLiveCount();

protected:
    /// Timers stand still while this is false.
    virtual bool isTimeRunning() const { return true; }

private:
    template <class T>
    friend class Ref;
    friend class Scheduler;

    void retain() { ++referenceCount_; }
    void release();

    int referenceCount_ = 0;
    int timerCount_ = 0;
};

/// Holds one reference to an object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->Object::retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->Object::release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Keeps an object alive until the end of the frame.
void autorelease(Object* object);
void drainAutoreleasePool();

/// Constructs, initialises and autoreleases an object. Null if its `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    const Ref<Object> holder = object;
    if (!holder->init()) return nullptr;
    autorelease(object);
    return object;
}

}  // namespace engine
