// In a real X11 window, frame after frame drawn in part, what the X server holds for the window must be exactly what
// drawing the whole frame shows. The example document's advertisement pulses in the hall and in halma, where the
// pointer and the seat tag pulse too, and the way into the game moves everything. Without SDL's hint to use EGL, the
// frame is kept in place and shown a rectangle at a time; with it, it is kept in a texture and shown whole. The same
// must hold after what the player and other programs do to the window: change its size, cover it, move it off the
// screen.

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "XServer.h"
#include "drive/Tour.h"
#include "engine/window/Window.h"
#include "promo/hall/ComparingTest.h"

using namespace engine;

namespace {

class OnTheXServer : public ComparingTest {
protected:
    OnTheXServer() { setenv("SDL_VIDEODRIVER", "x11", true); }  // in place of the offscreen driver of the other tests

    /// The window takes what the server told it, as in the main loop, before every frame.
    void step() override {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ComparingTest::step();
    }

    std::optional<Bitmap> readShown() override { return readFromServer(); }

    void resize(Size size) { resizeOnServer(static_cast<int>(size.width), static_cast<int>(size.height)); }
};

TEST_F(OnTheXServer, HoldsWhatAWholeRedrawShowsInTheHallAndInHalma) {
    const Window* window = getWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(std::string_view(SDL_GetCurrentVideoDriver()), "x11");
    EXPECT_EQ(window->isKeptInPlace(), !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE));

    startComparing();
    wait(2);
    const auto routes = allRoutes();
    ASSERT_TRUE(enterGame(*this, *std::ranges::find(routes, "halma", &Route::game)));
    wait(3);
    stopComparing();
}

// Smaller and larger, in a row with no frame between them and with frames between them, on a screen that moves and on
// one that stands still. Each frame is compared, the first at each new size among them.
TEST_F(OnTheXServer, HoldsWhatAWholeRedrawShowsAfterEveryChangeOfSize) {
    ASSERT_NE(getWindow(), nullptr);
    const Size opened = windowSize;
    startComparing();
    wait(0.5);
    for (const float scale : {0.7f, 0.5f, 0.9f, 1.0f, 0.6f}) {
        resize(opened * scale);
        wait(0.3);
    }
    for (const float scale : {0.8f, 0.55f, 0.75f}) resize(opened * scale);
    wait(0.5);
    const auto routes = allRoutes();
    ASSERT_TRUE(enterGame(*this, *std::ranges::find(routes, "sudoku", &Route::game)));
    wait(1);
    for (const Size size : {Size{300, 700}, Size{380, 400}, opened}) {
        resize(size);
        wait(0.3);
    }
    stopComparing();
}

// A window of another program's that covers part of ours and goes away, and a move partly off the screen and back.
TEST_F(OnTheXServer, HoldsWhatAWholeRedrawShowsWhereItWasUncovered) {
    ASSERT_NE(getWindow(), nullptr);
    std::optional<CoveringWindow> covering;
    startComparing();
    wait(0.5);
    // Meanwhile frames go on being drawn, and what the server holds there is another window's or nothing.
    const auto meanwhile = [this](const auto& action) {
        holdComparing();
        action();
        wait(0.2);
        startComparing();
    };
    const auto coverAndMove = [&] {
        for (int round = 0; round < 3; ++round) {
            meanwhile([&] { covering.emplace(40, 60 + 100 * round, 200, 150); });
            covering.reset();
            wait(0.3);
            meanwhile([] { moveOnServer(-150, -250); });
            moveOnServer(0, 0);
            wait(0.3);
        }
    };
    coverAndMove();
    // Where nothing moves, nothing is drawn until the window learns what it lost.
    const auto routes = allRoutes();
    ASSERT_TRUE(enterGame(*this, *std::ranges::find(routes, "sudoku", &Route::game)));
    wait(1);
    coverAndMove();
    stopComparing();
}

}  // namespace
