// The window draws onto the frame it keeps only where the next frame differs. On every screen, frame after frame, what
// it then shows must be exactly what drawing the whole frame shows. The example document's advertisement pulses on
// each of them, and so do halma's pointer and seat tag, ludo's planes and Chinese chess's sandglass.

#include <fmt/format.h>

#include "drive/Tour.h"
#include "engine/window/Window.h"
#include "promo/hall/ComparingTest.h"

using namespace engine;

namespace {

/// Where the window keeps the last frame: in place, where it draws, or in a texture.
enum class Keeping { InPlace, InTexture };

class KeptFrameTest : public ComparingTest {
protected:
    void startComparing(Keeping keeping) {
        Window* window = getWindow();
        ASSERT_NE(window, nullptr);
        if (keeping == Keeping::InTexture) window->keepInTexture();
        ComparingTest::startComparing();
    }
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
