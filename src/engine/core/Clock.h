// The time. Under test it is virtual: it moves only with the frames, and the day is fixed.
#pragma once

#include <ctime>
#include <functional>
#include <optional>

namespace engine {

class Clock {
public:
    /// Seconds on a clock that never goes back. Safe on any thread, so a search can be timed by it.
    static double now();
    /// The day of the month in local time, 1 to 31.
    static int dayOfMonth();
    /// A clock for a search on another thread. In real time it is `now`. Under the virtual clock the frames would race
    /// past a search that read it, so there it starts at the virtual time and moves on by `secondsPerReading` at each
    /// reading: the same search then goes as far in every run.
    static std::function<double()> forSearch(double secondsPerReading);

    /// Whether only `advance` moves it, as in a test.
    static bool isVirtual();

    /// Stops the clock at a calendar time, from which only `advance` moves it; without one it is the real clock again.
    static void setVirtual(std::optional<std::time_t> start);
    static void advance(double seconds);
};

}  // namespace engine
