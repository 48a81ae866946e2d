// The frame that the window keeps, drawn on again only where the next frame differs, on a scene without a background
// of its own: what it shows must be exactly what drawing the whole frame shows.

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/window/Window.h"
#include "support/Difference.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Where the window keeps the last frame: in place, where it draws, or in a texture.
enum class Keeping { InPlace, InTexture };

std::string nameOf(Keeping keeping) {
    return keeping == Keeping::InPlace ? "InPlace" : "InTexture";
}

/// On black: two squares that move by `frame`, and far from them one that comes and goes every third frame over one
/// that stays. Each is drawn again in a box of its own.
DrawList sceneAt(int frame) {
    DrawList scene;
    const auto square = [&scene](Vec2 origin, Size size, Color color) {
        scene.addFill({{}, size}, {.toWorld = Transform::placing(origin), .color = color});
    };
    square({100.0f + 7.3f * frame, 200}, {60, 60}, {255, 0, 0});
    square({500, 600.0f - 5.1f * frame}, {50, 70}, {0, 255, 0});
    square({480, 1080}, {40, 40}, {255, 255, 255});
    if (frame % 3 != 2) square({500, 1100}, {80, 40}, {0, 0, 255});
    return scene;
}

class KeptFrame : public EngineTest, public testing::WithParamInterface<Keeping> {
protected:
    void SetUp() override {
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->isKeptInPlace());
        if (GetParam() == Keeping::InTexture) window->keepInTexture();
        ASSERT_EQ(window->isKeptInPlace(), GetParam() == Keeping::InPlace);
    }

    void TearDown() override { SDL_FlushEvents(SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET); }

    /// Shows the frame as the main loop does. Answers the pixels drawn, after requiring that it looks drawn whole.
    long show(const DrawList& frame) {
        const long before = window->getCounts().pixels;
        ++shown_;
        window->present(frame);
        const Bitmap shown = window->captureShown();
        const Bitmap whole = window->capture(frame);
        EXPECT_EQ(describeDifference(shown, whole), "") << "frame " << shown_;
        return window->getCounts().pixels - before;
    }

    long getArea() const { return window->getPixels().getArea(); }

    std::unique_ptr<Window> window = Window::open({.size = kWindowSize * 0.5f});

private:
    int shown_ = 0;
};

TEST_P(KeptFrame, ClearsEveryChangedBoxWhole) {
    for (int frame = 0; frame < 30 && !HasFailure(); ++frame) {
        const long drawn = show(sceneAt(frame));
        if (frame > 0) {
            EXPECT_LT(drawn, getArea() / 10) << "frame " << frame;
        }
    }
}

TEST_P(KeptFrame, IsDrawnWholeAfterRenderTargetsOrTheDeviceWereLost) {
    for (const auto lost : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(fmt::format("event {:#x}", static_cast<int>(lost)));
        show(sceneAt(0));
        ASSERT_LT(show(sceneAt(1)), getArea() / 10);
        // What a lost buffer may hold.
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 255, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_Event event{.type = static_cast<Uint32>(lost)};
        ASSERT_EQ(SDL_PushEvent(&event), 1);

        EXPECT_EQ(show(sceneAt(4)), getArea());
        EXPECT_LT(show(sceneAt(5)), getArea() / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, KeptFrame, testing::Values(Keeping::InPlace, Keeping::InTexture),
                         [](const testing::TestParamInfo<Keeping>& keeping) { return nameOf(keeping.param); });

}  // namespace
