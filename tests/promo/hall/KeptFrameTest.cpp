// The window draws onto the frame it keeps only where the next frame differs. On every screen, frame after frame, what
// it then shows must be exactly what drawing the whole frame shows. The example document's advertisement pulses on
// each of them, and so do halma's pointer and seat tag, ludo's planes and Chinese chess's sandglass.

#include <fmt/format.h>

#include "drive/Tour.h"
#include "engine/window/Window.h"
#include "promo/hall/PromoTest.h"

using namespace engine;

namespace {

/// Where two pictures differ, and how much.
std::string describeDifference(const Bitmap& shown, const Bitmap& whole) {
    if (shown.getWidth() != whole.getWidth() || shown.getHeight() != whole.getHeight()) return "of another size";
    long count = 0;
    PixelBox around{whole.getWidth(), whole.getHeight(), 0, 0};
    for (int row = 0; row < whole.getHeight(); ++row) {
        for (int column = 0; column < whole.getWidth(); ++column) {
            if (shown.at(column, row) == whole.at(column, row)) continue;
            ++count;
            around = {std::min(around.left, column), std::min(around.top, row), std::max(around.right, column + 1),
                      std::max(around.bottom, row + 1)};
        }
    }
    if (count == 0) return {};
    return fmt::format("{} pixels differ, from ({}, {}) to ({}, {})", count, around.left, around.top, around.right,
                       around.bottom);
}

/// Where the window keeps the last frame: in place, where it draws, or in a texture.
enum class Keeping { InPlace, InTexture };

class KeptFrameTest : public PromoTest {
protected:
    KeptFrameTest() {
#ifdef __SANITIZE_THREAD__
        // The software rasteriser's threads synchronise in ways that the thread sanitizer cannot see.
        setenv("LP_NUM_THREADS", "0", 1);
#endif
        windowSize = kWindowSize * 0.53f;  // where a design unit is not a whole pixel, and fewer pixels to compare
        launchIntoHall();
    }

    /// Every frame is shown as the main loop shows it, and compared with the whole of it drawn afresh.
    void step() override {
        PromoTest::step();
        if (!isComparing_) return;
        Window* window = getWindow();
        ASSERT_NE(window, nullptr);
        const DrawList& frame = draw();
        window->present(frame);
        // What is shown is read first. The whole frame is drawn where it leaves the kept frame as it was, so that the
        // next frame is drawn in part onto this one, as in play.
        const Bitmap shown = window->captureShown();
        const Bitmap whole = window->capture(frame);
        const std::string difference = describeDifference(shown, whole);
        ++compared_;
        if (difference.empty()) return;

        const auto& scene = *runningScene();
        ADD_FAILURE() << "frame " << compared_ << " on " << typeid(scene).name() << ": " << difference;
        isComparing_ = false;  // one report is enough
    }

    void startComparing(Keeping keeping) {
        Window* window = getWindow();
        ASSERT_NE(window, nullptr);
        if (keeping == Keeping::InTexture) window->keepInTexture();
        isComparing_ = true;
    }

    /// The comparison means something only if many frames were drawn, and many of them in part.
    void stopComparing() {
        isComparing_ = false;
        const Window* window = getWindow();
        ASSERT_NE(window, nullptr);
        const Window::Counts& counts = window->getCounts();
        EXPECT_GT(counts.frames, 100);
        EXPECT_LT(counts.pixels, counts.frames * window->getPixels().getArea() / 2);
    }

private:
    bool isComparing_ = false;
    long compared_ = 0;
};

class TheHall : public KeptFrameTest, public testing::WithParamInterface<Keeping> {};

TEST_P(TheHall, WithItsAdvertisementAndADialog) {
    startComparing(GetParam());
    wait(2);
    back();  // asks whether to quit
    wait(1);
    back();
    wait(0.5);
    stopComparing();
}

std::string nameOf(Keeping keeping) {
    return keeping == Keeping::InPlace ? "InPlace" : "InTexture";
}

INSTANTIATE_TEST_SUITE_P(BothWays, TheHall, testing::Values(Keeping::InPlace, Keeping::InTexture),
                         [](const testing::TestParamInfo<Keeping>& keeping) { return nameOf(keeping.param); });

class AGame : public KeptFrameTest, public testing::WithParamInterface<std::tuple<Route, Keeping>> {};

TEST_P(AGame, WaitingForAPerson) {
    const auto& [route, keeping] = GetParam();
    startComparing(keeping);
    ASSERT_TRUE(enterGame(*this, route));
    wait(2);
    if (route.game == "ludo") {
        tap(Vec2{375, 296});  // the die, after which the planes that may move pulse
        wait(2);
    }
    if (route.game == "halma") {
        tap("btn_help.png");
        wait(2);
        back();
    }
    ASSERT_TRUE(leaveGame(*this, route));
    wait(0.5);
    stopComparing();
}

INSTANTIATE_TEST_SUITE_P(EveryGameBothWays, AGame,
                         testing::Combine(testing::ValuesIn(allRoutes()),
                                          testing::Values(Keeping::InPlace, Keeping::InTexture)),
                         [](const testing::TestParamInfo<AGame::ParamType>& game) {
                             return fmt::format("{}_{}", std::get<0>(game.param).game, nameOf(std::get<1>(game.param)));
                         });

}  // namespace
