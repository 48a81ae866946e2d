#include <latch>
#include <thread>

#include "engine/Stage.h"
#include "engine/core/Clock.h"
#include "engine/core/Errand.h"
#include "engine/core/MainThread.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class ErrandTest : public EngineTest {
protected:
    static void frame() { Stage::getInstance()->advance(kFrame); }

    static constexpr float kFrame = 0.02f;
    int answer = 0;
};

TEST_F(ErrandTest, OnlyAFrameOnTheVirtualClockWaitsForTheAnswer) {
    {
        std::jthread worker([this, errand = Errand()]() mutable {
            std::this_thread::sleep_for(30ms);
            postToMainThread([this] { answer = 1; });
            errand.finish();
        });
        frame();
        EXPECT_EQ(answer, 1);
    }

    // The real program draws on while the computer thinks.
    Clock::setVirtual(std::nullopt);
    std::latch isFrameOver(1);
    std::jthread worker([this, &isFrameOver, errand = Errand()]() mutable {
        isFrameOver.wait();
        postToMainThread([this] { answer = 2; });
        errand.finish();
    });
    frame();
    isFrameOver.count_down();
    worker.join();
    EXPECT_EQ(answer, 1);
    Clock::setVirtual(kFixedNoon);
}

TEST_F(ErrandTest, OneAsleepLetsTheFramesGoOnUntilItsTimeAndAStopWakesIt) {
    int landedIn = 0;
    int frames = 0;
    const auto sleepThenAnswer = [&](double time) {
        return std::jthread([&, time, errand = Errand()](const std::stop_token& stop) mutable {
            std::this_thread::sleep_for(10ms);
            errand.sleepUntil(time, stop);
            postToMainThread([&, isStopped = stop.stop_requested()] { landedIn = isStopped ? -1 : frames; });
            errand.finish();
        });
    };

    const std::jthread worker = sleepThenAnswer(Clock::now() + 0.09);
    for (frames = 1; frames <= 10; ++frames) frame();
    EXPECT_EQ(landedIn, 5);

    std::jthread forgotten = sleepThenAnswer(Clock::now() + 3600);
    frame();
    forgotten = {};
    frame();
    EXPECT_EQ(landedIn, -1);
}

}  // namespace
