// Which pixels a change from one frame to the next may reach.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/window/FrameDamage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace engine {

void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom << ")";
}

}  // namespace engine

namespace {

const PixelBox kWindow{0, 0, 750, 1334};
const Transform kToPixels = Transform::placing({0, 1334}, 0, {1, -1});

/// A plain square of 50 design units, unless it says otherwise.
struct Square {
    Vec2 origin;
    Color color = kWhite;
    Rect clip{{}, kWindowSize};
    float side = 50;
};

DrawList frameOf(std::initializer_list<Square> squares) {
    DrawList frame;
    for (const Square& square : squares) {
        frame.addFill({{}, {square.side, square.side}},
                      {.toWorld = Transform::placing(square.origin), .clip = square.clip, .color = square.color});
    }
    return frame;
}

/// The pixels of a square at `origin`, a pixel beyond it on each side.
PixelBox around(Vec2 origin, float side = 50) {
    const int left = static_cast<int>(origin.x);
    const int top = 1334 - static_cast<int>(origin.y + side);
    return {left - 1, top - 1, left + static_cast<int>(side) + 1, top + static_cast<int>(side) + 1};
}

FrameDamage between(const DrawList& shown, const DrawList& next) {
    return findDamage(shown, next, kToPixels, kWindow);
}

TEST(FrameDamage, IsWhereAQuadWasAndWhereItIsNow) {
    const Square still{{600, 600}};
    EXPECT_THAT(between(frameOf({still, {{100, 100}}}), frameOf({still, {{100, 100}}})).boxes, IsEmpty());
    // Moved, among quads that stay, in the same batch before and after it.
    const FrameDamage moved = between(frameOf({still, {{100, 100}}, still}), frameOf({still, {{300, 100}}, still}));
    EXPECT_FALSE(moved.isWhole);
    EXPECT_THAT(moved.boxes, ElementsAre(around({100, 100}), around({300, 100})));
    // Only a colour changed, as when a picture pulses in brightness or is added on.
    EXPECT_THAT(between(frameOf({still, {{100, 100}}}), frameOf({still, {{100, 100}, {255, 0, 0}}})).boxes,
                ElementsAre(around({100, 100})));
    // Come and gone.
    EXPECT_THAT(between(frameOf({still}), frameOf({{{100, 100}}, still})).boxes, ElementsAre(around({100, 100})));
    EXPECT_THAT(between(frameOf({{{100, 100}}, still}), frameOf({still})).boxes, ElementsAre(around({100, 100})));
}

TEST(FrameDamage, CoversWhereTwoQuadsChangedTheirOrder) {
    const Square low{{100, 100}};
    const Square high{{120, 120}, {255, 0, 0}};
    const FrameDamage swapped = between(frameOf({low, high}), frameOf({high, low}));
    ASSERT_THAT(swapped.boxes, testing::SizeIs(1));
    const PixelBox overlap{120, 1334 - 150, 150, 1334 - 120};
    EXPECT_EQ(swapped.boxes[0].intersection(overlap), overlap);
}

TEST(FrameDamage, StaysInsideTheClip) {
    const Rect clip{{100, 100}, {100, 40}};
    const FrameDamage moved =
        between(frameOf({{.origin = {80, 80}, .clip = clip}}), frameOf({{.origin = {90, 80}, .clip = clip}}));
    EXPECT_THAT(moved.boxes, ElementsAre(PixelBox{100, 1334 - 131, 141, 1334 - 100}));  // the clip's left and bottom
    // A quad wholly outside its clip draws nothing, wherever it goes.
    EXPECT_THAT(
        between(frameOf({{.origin = {500, 500}, .clip = clip}}), frameOf({{.origin = {600, 500}, .clip = clip}})).boxes,
        IsEmpty());
}

TEST(FrameDamage, KeepsToAFewBoxes) {
    DrawList before;
    DrawList after;
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        const Vec2 origin{static_cast<float>(100 + 60 * (i % 4)), static_cast<float>(100 + 200 * row)};
        before.addFill({{}, {10, 10}}, {.toWorld = Transform::placing(origin)});
        after.addFill({{}, {10, 10}}, {.toWorld = Transform::placing(origin + Vec2{2, 0})});
    }
    const FrameDamage moved = between(before, after);
    EXPECT_FALSE(moved.isWhole);
    EXPECT_LE(moved.boxes.size(), 8U);
    for (int i = 0; i < 12; ++i) {
        const int left = 100 + 60 * (i % 4);
        const int top = 1334 - 100 - 200 * (i / 4) - 10;
        const PixelBox square{left - 1, top - 1, left + 13, top + 11};
        EXPECT_TRUE(std::ranges::any_of(moved.boxes, [&](const PixelBox& box) {
            return box.intersection(square) == square;
        })) << i;
    }
}

TEST(FrameDamage, IsWholeWhereMostOfTheWindowChanges) {
    // A scroll: everything moves.
    DrawList before;
    DrawList after;
    for (int i = 0; i < 300; ++i) {
        const int row = i / 30;
        const Vec2 origin{static_cast<float>(25 * (i % 30)), static_cast<float>(25 * row)};
        before.addFill({{}, {20, 20}}, {.toWorld = Transform::placing(origin)});
        after.addFill({{}, {20, 20}}, {.toWorld = Transform::placing(origin + Vec2{0, 5})});
    }
    EXPECT_TRUE(between(before, after).isWhole);
    // A few quads, but they cover most of it.
    EXPECT_TRUE(
        between(frameOf({{.origin = {0, 0}, .side = 740}}), frameOf({{.origin = {5, 0}, .side = 740}})).isWhole);
}

}  // namespace
