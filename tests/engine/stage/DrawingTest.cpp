#include <fmt/core.h>

#include <algorithm>

#include "StageTest.h"
#include "engine/graphics/FrameCache.h"
#include "engine/io/Files.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/PageView.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct WindowHolder {
    std::unique_ptr<Window> window = Window::open({.size = kWindowSize});
};

/// The window comes first, so that it outlives the textures.
class DrawingTest : protected WindowHolder, public StageTest {
protected:
    void SetUp() override { ASSERT_TRUE(window); }

    /// A 100 x 100 picture whose top left quarter is one colour and the rest another.
    std::string picture(const std::string& name, Color corner, Color rest, std::uint8_t alpha = 255) const {
        Bitmap bitmap(100, 100);
        for (int row = 0; row < 100; ++row) {
            for (int column = 0; column < 100; ++column) {
                const Color color = row < 50 && column < 50 ? corner : rest;
                bitmap.at(column, row) = {color.r, color.g, color.b, alpha};
            }
        }
        bitmap.save(folder.getPath() + name);
        return folder.getPath() + name;
    }

    std::string propertyList(const std::string& name, const std::string& entries) const {
        Files::writeAtomically(folder.getPath() + name, "<plist><dict>" + entries + "</dict></plist>");
        return folder.getPath() + name;
    }

    /// A sheet with the one frame "f.png", the top left quarter of its image.
    std::string sheet(const std::string& name, Color color, int width = 50) const {
        picture(name + ".png", color, kWhite);
        return propertyList(name + ".plist",
                            fmt::format("<key>image</key><string>{}.png</string><key>frames</key><dict><key>f.png</key>"
                                        "<dict><key>width</key><integer>{}</integer>"
                                        "<key>height</key><integer>50</integer></dict></dict>",
                                        name, width));
    }

    template <class T>
    T* show(T* node, Vec2 position, int zOrder = 0) {
        node->setPosition(position);
        return scene->addChild(node, zOrder);
    }

    const DrawList& frame() {
        Stage::getInstance()->draw(frame_);
        return frame_;
    }

    void expectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Bitmap screen = window->capture(frame());
        for (const auto& [point, color] : expected) {
            const Pixel pixel =
                screen.at(static_cast<int>(point.x), screen.getHeight() - 1 - static_cast<int>(point.y));
            EXPECT_LE(std::max({abs(pixel.r - color.r), abs(pixel.g - color.g), abs(pixel.b - color.b)}), 2)
                << fmt::format("({}, {}) is {} {} {}", point.x, point.y, pixel.r, pixel.g, pixel.b);
        }
    }

    /// The box around all pixels of exactly that colour.
    Rect extentOf(Color color) {
        const Bitmap screen = window->capture(frame());
        Vec2 low = kWindowSize.at({1, 1});
        Vec2 high;
        for (int row = 0; row < screen.getHeight(); ++row) {
            for (int column = 0; column < screen.getWidth(); ++column) {
                const Pixel pixel = screen.at(column, row);
                if (Color{pixel.r, pixel.g, pixel.b} != color) continue;
                const Vec2 point{column + 0.5f, screen.getHeight() - row - 0.5f};
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }

private:
    DrawList frame_;
};

TEST_F(DrawingTest, SpritesStandUprightInOrderAndBlend) {
    const std::string file = picture("a.png", kRed, kGreen);
    show(Sprite::fromFile(file), {100, 100}, 1);
    show(Sprite::fromFile(file), {300, 100})->setRotation(90);
    show(Sprite::fromFile(picture("half.png", kRed, kRed, 128)), {500, 100});
    show(create<ColorLayer>(kBlue), {0, 0}, -1);
    expectColors(
        {{{75, 125}, kRed}, {{75, 75}, kGreen}, {{325, 125}, kRed}, {{500, 100}, {128, 0, 127}}, {{700, 1300}, kBlue}});
}

TEST_F(DrawingTest, OpacityAndColourReachChildrenOnlyWhenCascading) {
    auto* parent = show(box(), {100, 100});
    parent->addChild(Sprite::fromFile(picture("a.png", kWhite, kWhite)));
    parent->setOpacity(128);
    parent->setColor(kGreen);
    expectColors({{{100, 100}, kWhite}});
    parent->setCascading(true);
    expectColors({{{100, 100}, {0, 128, 0}}});
}

TEST_F(DrawingTest, AViewClipsItsContent) {
    show(create<PageView>(Size{100, 100}), {200, 300})->addPage(create<ColorLayer>(kRed));
    show(Sprite::fromFile(picture("a.png", kGreen, kGreen)), {600, 600});
    EXPECT_EQ(extentOf(kRed), (Rect{{200.5f, 300.5f}, {99, 99}}));
    expectColors({{{600, 600}, kGreen}});
}

TEST_F(DrawingTest, AFlipHasPerspectiveAndAMirroredBack) {
    auto* card = show(Sprite::fromFile(picture("a.png", kRed, kGreen)), {400, 600});
    card->setScale(4);
    card->setFlip(180);
    expectColors({{{500, 700}, kRed}, {{300, 700}, kGreen}});
    card->setFlip(60);
    EXPECT_GT(extentOf(kRed).size.height, 203) << "the near edge is longer than it was";
    EXPECT_NEAR(extentOf(kRed).size.width, 102, 5);
}

TEST_F(DrawingTest, OfTwoFramesWithOneNameTheLastLoadedShows) {
    FrameCache& frames = *FrameCache::getInstance();
    const std::string first = sheet("first", kRed);
    const std::string second = sheet("second", kGreen);
    frames.addSheet(first);
    frames.addSheet(second);
    show(Sprite::fromFrame("f.png"), {100, 100});
    frames.removeSheet(second);
    show(Sprite::fromFrame("f.png"), {200, 100});
    frames.removeSheet(first);
    show(Sprite::fromFrame("f.png"), {300, 100});
    EXPECT_TRUE(tookErrorAbout("f.png"));
    expectColors({{{100, 100}, kGreen}, {{200, 100}, kRed}, {{300, 100}, kBlack}});
}

TEST_F(DrawingTest, AFrameEqualToTheLastIsNotDrawnAgain) {
    auto* clock = show(create<Label>("10", TextStyle{}), {100, 100});
    EXPECT_TRUE(window->present(frame()));
    clock->setText("10");
    EXPECT_FALSE(window->present(frame()));
    clock->setText("11");
    EXPECT_TRUE(window->present(frame()));
    window->invalidate();
    EXPECT_TRUE(window->present(frame()));
}

TEST_F(DrawingTest, ALabelIsCentredWithItsOutlineAroundIt) {
    show(create<Label>("HOH", TextStyle{.size = 80, .color = kRed, .outline = {kGreen, 6}}), {300, 400});
    const Rect letters = extentOf(kRed);
    const Rect outline = extentOf(kGreen);
    EXPECT_LT((letters.center() - Vec2{300, 400}).length(), 3);
    EXPECT_LT((outline.center() - letters.center()).length(), 1.5);
    EXPECT_NEAR(outline.size.width - letters.size.width, 12, 2);
}

TEST_F(DrawingTest, ACharacterMapIsCutIntoEqualGlyphs) {
    show(create<CharMapLabel>("10", picture("digits.png", kRed, kGreen), 2), {100, 100});
    expectColors({{{75, 125}, kGreen}, {{125, 125}, kRed}});
}

TEST_F(DrawingTest, ParticlesFlyAndThenTheSystemRemovesItself) {
    std::string entries = "<key>image</key><string>" + picture("dot.png", kRed, kRed) + "</string>";
    for (const auto& [key, value] : {std::pair{"count", 3},
                                     {"life", 1},
                                     {"speed", 400},
                                     {"angle", 90},
                                     {"gravityX", 800},
                                     {"startSize", 20},
                                     {"endSize", 20},
                                     {"startOpacity", 1},
                                     {"endOpacity", 1}}) {
        entries += fmt::format("<key>{}</key><real>{}</real>", key, value);
    }
    show(create<ParticleSystem>(propertyList("burst.plist", entries)), {100, 100});
    wait(0.5f);
    EXPECT_LT((extentOf(kRed).center() - Vec2{200, 300}).length(), 1);
    wait(0.6f);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(DrawingTest, WhatIsMissingOrDamagedIsNamedInTheLogAndDrawsNothing) {
    const std::string garbage = folder.getPath() + "garbage";
    const std::string cut = picture("cut.png", kRed, kRed);
    Files::writeAtomically(garbage, "not what it should be");
    Files::writeAtomically(cut, Files::read(cut).value_or("").substr(0, 60));

    for (const std::string& path : {std::string("res/absent"), garbage, cut}) {
        const std::function<void()> uses[] = {
            [&] {
                show(Sprite::fromFile(path), {100, 100});
            },
            [&] {
                show(create<Label>("text", TextStyle{.font = path}), {100, 100});
            },
            [&] {
                show(create<CharMapLabel>("12", path, 10), {100, 100});
            },
            [&] {
                show(create<ParticleSystem>(path), {100, 100});
            },
            [&] { FrameCache::getInstance()->addSheet(path); },
        };
        for (const auto& use : uses) {
            use();
            EXPECT_TRUE(tookErrorAbout(path)) << path;
        }
    }
    FrameCache::getInstance()->addSheet(sheet("wide", kRed, 101));
    EXPECT_TRUE(tookErrorAbout("wide.plist"));
    show(create<Label>("\U000F0000", TextStyle{}), {100, 100});
    EXPECT_TRUE(tookErrorAbout("U+F0000"));

    // One with TrueType outlines, which opens even without them.
    const std::string font = Files::read("res/cnchess/font.ttf").value_or("");
    Files::writeAtomically(cut, font.substr(0, font.size() / 2));
    show(create<Label>("text", TextStyle{.font = cut}), {100, 100});
    EXPECT_TRUE(tookErrorAbout(cut));
    EXPECT_TRUE(frame().getVertices().empty());
}

}  // namespace
