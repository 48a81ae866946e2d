// In a real X11 window, frame after frame drawn in part, what the X server holds for the window must be exactly what
// drawing the whole frame shows. The example document's advertisement pulses in the hall and in halma, where the
// pointer and the seat tag pulse too, and the way into the game moves everything. Without SDL's hint to use EGL, the
// frame is kept in place and shown a rectangle at a time; with it, it is kept in a texture and shown whole.

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "XServer.h"
#include "drive/Tour.h"
#include "engine/window/Window.h"
#include "promo/hall/PromoTest.h"

using namespace engine;

namespace {

/// Where two pictures differ in colour, and how much.
std::string describeDifference(const Bitmap& held, const Bitmap& whole) {
    if (held.getWidth() != whole.getWidth() || held.getHeight() != whole.getHeight()) {
        return fmt::format("{} x {} against {} x {}", held.getWidth(), held.getHeight(), whole.getWidth(),
                           whole.getHeight());
    }
    long count = 0;
    PixelBox around{whole.getWidth(), whole.getHeight(), 0, 0};
    for (int row = 0; row < whole.getHeight(); ++row) {
        for (int column = 0; column < whole.getWidth(); ++column) {
            const Pixel a = held.at(column, row);
            const Pixel b = whole.at(column, row);
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            ++count;
            around = {std::min(around.left, column), std::min(around.top, row), std::max(around.right, column + 1),
                      std::max(around.bottom, row + 1)};
        }
    }
    if (count == 0) return {};
    return fmt::format("{} pixels differ, from ({}, {}) to ({}, {})", count, around.left, around.top, around.right,
                       around.bottom);
}

class OnTheXServer : public PromoTest {
protected:
    OnTheXServer() {
        setenv("SDL_VIDEODRIVER", "x11", true);  // in place of the offscreen driver of the other tests
        windowSize = kWindowSize * 0.53f;        // where a design unit is not a whole pixel
        launchIntoHall();
    }

    /// Every frame is shown as the main loop shows it, and what the server then holds is compared with a whole redraw.
    void step() override {
        PromoTest::step();
        if (!isComparing_) return;
        Window* window = getWindow();
        ASSERT_NE(window, nullptr);
        const DrawList& frame = draw();
        if (!window->present(frame)) return;
        const std::optional<Bitmap> held = readFromServer();
        ASSERT_TRUE(held);
        const Bitmap whole = window->capture(frame);
        const std::string difference = describeDifference(*held, whole);
        ++compared_;
        if (difference.empty()) return;
        const auto& scene = *runningScene();
        ADD_FAILURE() << "frame " << compared_ << " on " << typeid(scene).name() << ": " << difference;
        isComparing_ = false;  // one report is enough
    }

    bool isComparing_ = false;
    long compared_ = 0;
};

TEST_F(OnTheXServer, HoldsWhatAWholeRedrawShowsInTheHallAndInHalma) {
    Window* window = getWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(std::string_view(SDL_GetCurrentVideoDriver()), "x11");
    EXPECT_EQ(window->isKeptInPlace(), !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE));
    const Window::Counts before = window->getCounts();

    isComparing_ = true;
    wait(2);
    const auto& routes = allRoutes();
    const auto halma = std::ranges::find(routes, "halma", &Route::game);
    ASSERT_TRUE(enterGame(*this, *halma));
    wait(3);
    isComparing_ = false;

    const Window::Counts& after = window->getCounts();
    EXPECT_GT(compared_, 200);
    EXPECT_LT(after.pixels - before.pixels, (after.frames - before.frames) * window->getPixels().getArea() / 4);
}

}  // namespace
