#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SchedulerTest : public EngineTest {
protected:
    static void runFrames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) Scheduler::advance(seconds);
    }

    Ref<Object> target = new Object;
};

TEST_F(SchedulerTest, AnIntervalTimerKeepsItsRateAndIsHandedTheTimeThatPassed) {
    std::vector<float> ticks;
    target->schedule("loop", 0.05f, [&](float seconds) { ticks.push_back(seconds); });
    runFrames(50);
    ASSERT_EQ(ticks.size(), 20U);
    EXPECT_FLOAT_EQ(ticks[0], 0.06f);
    EXPECT_FLOAT_EQ(ticks[1], 0.04f);
}

TEST_F(SchedulerTest, AKeyHoldsOneTimerWhichMayRearmItself) {
    std::string calls;
    target->scheduleOnce("key", 0.1f, [&] { calls += "replaced"; });
    target->scheduleOnce("key", 0.1f, [&] {
        calls += "a";
        target->scheduleOnce("key", 0.1f, [&] { calls += "b"; });
    });
    runFrames(9);
    EXPECT_EQ(calls, "a");
    runFrames(20);
    EXPECT_EQ(calls, "ab");
}

TEST_F(SchedulerTest, TimersEndWithTheirTargetEvenFromInsideATick) {
    int ticks = 0;
    target->schedule("first", 0, [&](float) { target = nullptr; });
    target->schedule("second", 0, [&](float) { ++ticks; });
    runFrames(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(Object::getLiveCount(), 0);
}

TEST_F(SchedulerTest, TasksPostedByOtherThreadsRunOnThisOne) {
    std::vector<std::thread::id> ranOn;
    {
        std::vector<std::jthread> posters(4);
        for (auto& poster : posters) {
            poster = std::jthread([&] { postToMainThread([&] { ranOn.push_back(std::this_thread::get_id()); }); });
        }
    }
    EXPECT_TRUE(ranOn.empty());
    runPostedTasks();
    EXPECT_EQ(ranOn, std::vector(4, std::this_thread::get_id()));
}

}  // namespace
