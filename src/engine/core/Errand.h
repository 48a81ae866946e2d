// Work that another thread does for the main thread, such as a computer's move, from when it is asked for until its
// answer is handed over. In real time nothing waits for it. Under the virtual clock a frame does not begin while one is
// under way, so that its answer lands in the same frame in every run, however busy the machine is.
#pragma once

#include <stop_token>
#include <utility>

namespace engine {

class Errand {
public:
    /// Under way from here, on whichever thread goes on with it.
    Errand();
    Errand(Errand&& other) noexcept : isUnderWay_(std::exchange(other.isUnderWay_, false)) {}
    Errand& operator=(Errand&& other) noexcept;
    ~Errand() { finish(); }

    /// Its answer has been handed over. Only the first call counts.
    void finish();

    /// Waits until `Clock::now()` reaches `time`, or until `stop` is requested. Under the virtual clock the frames go
    /// on meanwhile, and the errand is under way again from the frame that reaches `time`.
    void sleepUntil(double time, const std::stop_token& stop);

    /// Under the virtual clock, waits until no errand is under way; in real time it returns at once.
    static void awaitAll();

private:
    bool isUnderWay_ = true;
};

}  // namespace engine
