/*
 * Finds what is on screen by name in a dump of the visible nodes and turns names into touches at
 * the centre of their boxes. Starting, stopping and stepping come from the harness. A test must
 * have passed the logo before it looks for anything in the hall.
 */
#include "screens/ScreenTest.h"

#include <algorithm>

#include "drive/Tour.h"

using namespace engine;

namespace {

constexpr double kLongestEntrance = 1;

}  // namespace

ScreenTest::~ScreenTest() {
    // The objects can be counted only after the program has ended.
    stop();
    EXPECT_EQ(Object::getLiveCount(), 0) << "objects outlived the runtime";
}

void ScreenTest::enterHall() {
    ASSERT_TRUE(passLogo(*this));
}

void ScreenTest::relaunch() {
    restart();
    enterHall();
}

void ScreenTest::closeAndRelaunch() {
    closeAndRestart();
    enterHall();
}

bool ScreenTest::isInHall() const {
    return isHallRunning();
}

std::optional<Rect> ScreenTest::locate(std::string_view name) const {
    std::optional<Rect> topmost;
    for (const ShownNode& node : dump()) {
        // The last match wins, as the topmost node comes last in the dump.
        if (node.name == name) topmost = node.box;
    }
    return topmost;
}

void ScreenTest::tap(std::string_view name) {
    std::optional<Rect> box = locate(name);
    // Settled means that the box is the same before and after a step. A name not yet shown counts
    // as unsettled, so it may still appear within the limit.
    const auto hasSettled = [&] {
        step();
        const auto before = std::exchange(box, locate(name));
        return box && box == before;
    };
    for (double waited = 0; waited < kLongestEntrance && !hasSettled();) waited += getApplication().getFrameInterval();

    // Something still moving at the limit is tapped where it was last seen.
    if (box) {
        tap(box->center());
    } else {
        ADD_FAILURE() << "nothing visible is called " << name;
    }
}

int ScreenTest::countShown(std::string_view name) const {
    const auto nodes = dump();
    return std::count_if(nodes.begin(), nodes.end(), [name](const ShownNode& node) { return node.name == name; });
}

int ScreenTest::takeHostCallCount(std::string_view method) {
    const auto calls = takeHostCalls();
    return std::count_if(calls.begin(), calls.end(), [method](const HostCall& call) { return call.method == method; });
}
