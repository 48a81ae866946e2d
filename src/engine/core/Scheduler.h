// Runs the timers of all objects, in the order in which they were set. Screens use it through `Object::schedule` and
// `Node::runAction`.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

class Object;

class Scheduler {
public:
    /// Is handed the seconds since it last ran, and answers whether it is to run again.
    using Callback = std::function<bool(float)>;

    /// Times closer than this are the same time: five frames of 0.02 s make a tenth of a second.
    static constexpr double kTimeTolerance = 1e-4;

    /// A timer added during a frame starts counting with the next.
    static void add(Object& target, std::string_view key, float delay, float interval, Callback callback);
    static void cancel(Object& target, std::string_view key);
    static void cancelAll(Object& target);

    static void advance(float seconds);
    /// Frees the timers that have ended, and with them whatever their callbacks hold.
    static void sweep();
};

}  // namespace engine
