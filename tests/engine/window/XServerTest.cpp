// In a real X11 window, frame after frame drawn in part, what the X server holds for the window must be exactly what
// drawing the whole frame shows. The example document's advertisement pulses in the hall and in halma, where the
// pointer and the seat tag pulse too, and the way into the game moves everything. Without SDL's hint to use EGL, the
// frame is kept in place and shown a rectangle at a time; with it, it is kept in a texture and shown whole.

#include <SDL.h>

#include <algorithm>

#include "XServer.h"
#include "drive/Tour.h"
#include "engine/window/Window.h"
#include "promo/hall/ComparingTest.h"

using namespace engine;

namespace {

class OnTheXServer : public ComparingTest {
protected:
    OnTheXServer() { setenv("SDL_VIDEODRIVER", "x11", true); }  // in place of the offscreen driver of the other tests

    std::optional<Bitmap> readShown() override { return readFromServer(); }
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

}  // namespace
