/*
 * Steps the application and, while comparing is on, presents each drawn frame, reads back what the
 * window shows and describes how it differs from a capture of the same draw list. The first
 * difference is reported and ends the reading back, though frames go on being presented. Ending
 * the comparison checks the window's own counts.
 */
#include "promo/hall/ComparingTest.h"

#include <cstdlib>

#include "engine/window/Window.h"
#include "support/Difference.h"

using namespace engine;

ComparingTest::ComparingTest() {
#ifdef __SANITIZE_THREAD__
    // The software rasteriser's threads synchronise in ways that the thread sanitizer cannot see.
    setenv("LP_NUM_THREADS", "0", 1);
#endif
    windowSize = kWindowSize * 0.53f;
    launchIntoHall();
}

void ComparingTest::step() {
    PromoTest::step();
    if (comparing_ == Comparing::Not) return;
    Window* window = getWindow();
    ASSERT_NE(window, nullptr);
    const DrawList& frame = draw();
    window->present(frame);
    if (comparing_ == Comparing::Held || hasFailed_) return;
    const std::optional<Bitmap> shown = readShown();
    ASSERT_TRUE(shown);
    const std::string difference = describeDifference(*shown, window->capture(frame));
    ++compared_;
    if (difference.empty()) return;

    const auto& scene = *runningScene();
    ADD_FAILURE() << "frame " << compared_ << " on " << typeid(scene).name() << ": " << difference;
    hasFailed_ = true;
}

std::optional<Bitmap> ComparingTest::readShown() {
    Window* window = getWindow();
    return window ? std::optional(window->captureShown()) : std::nullopt;
}

void ComparingTest::stopComparing() {
    comparing_ = Comparing::Not;
    const Window* window = getWindow();
    ASSERT_NE(window, nullptr);
    const Window::Counts& counts = window->getCounts();
    EXPECT_GT(counts.frames, 100);
    // On average, less than half of the window may be drawn per frame: 200 frames of 120,000
    // pixels must stay below 12 million.
    EXPECT_LT(counts.pixels, counts.frames * window->getPixels().getArea() / 2);
}
