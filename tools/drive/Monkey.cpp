/*
 * Plays by rolling dice: each input picks an action by percentage, picks a target, works the
 * harness and then draws the frame. Targets come from what the stage shows at that moment, with a
 * random point when nothing suitable is there. All chance comes from one generator, so the order
 * of rolls is part of what a seed reproduces.
 */
#include "drive/Monkey.h"

#include <algorithm>

#include "drive/Tour.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/MenuItem.h"
#include "shared/Dialog.h"

using namespace engine;

namespace {

/// Every game has its way out above this line.
constexpr float kTopBar = 1150;

}  // namespace

void Monkey::play(long inputs) {
    for (; inputs > 0; --inputs) {
        act();
        harness_.draw();
    }
}

void Monkey::act() {
    const float percent = between(0, 100);
    if (percent < 20) {
        tap(aimAtControl());
    } else if (percent < 55) {
        tap(aimAtPicture());
    } else if (percent < 72) {
        tap(anywhere());
    } else if (percent < 82) {
        const Vec2 from = aimAtPicture();
        harness_.drag(from, from + Vec2{between(-300, 300), between(-300, 300)}, static_cast<int>(between(2, 10)));
    } else if (percent < 84) {
        // A finger that stays down while other things happen.
        harness_.down(aimAtControl());
        if (percent < 83 && !holdsBack()) harness_.back();
        harness_.wait(between(0, 1));
        // The target is chosen anew, since the back key or the wait may have changed the screen;
        // the finger often lifts somewhere else than it went down.
        harness_.up(aimAtControl());
    } else if (percent < 86 && !holdsBack()) {
        harness_.back();
    } else {
        harness_.wait(between(0, 2));
    }
}

void Monkey::tap(Vec2 point) {
    // A point above the line keeps its x and gets a random height below it, so the input is still
    // spent on the game.
    if (point.y > kTopBar && holdsBack()) point.y = between(0, kTopBar);
    harness_.tap(point);
}

/// In a game it mostly keeps from pausing, or it would never get far into one.
bool Monkey::holdsBack() {
    if (!runningScene() || isHallRunning()) return false;
    const auto isDialog = [](Node* child) { return dynamic_cast<Dialog*>(child) != nullptr; };
    // With a dialog open there is no restraint, so the monkey can get out of it; otherwise it
    // holds back nine times in ten.
    return std::ranges::none_of(runningScene()->getChildren(), isDialog) && between(0, 1) < 0.9f;
}

float Monkey::between(float low, float high) {
    return std::uniform_real_distribution(low, high)(dice_);
}

Vec2 Monkey::anywhere() {
    return kWindowSize.at({between(0, 1), between(0, 1)});
}

// The larger of two rolls favours later controls: of four, the last is chosen 7 times in 16 and
// the first once.
Vec2 Monkey::aimAtControl() {
    std::vector<Vec2> controls;
    Stage::getInstance()->visit(Node::Hidden::Skip, [&controls](Node& node, const Placement& placement) {
        const Vec2 center = placement.toWorld.apply(node.getContentSize().at(kCenter));
        const bool isControl = dynamic_cast<MenuItem*>(&node) || dynamic_cast<CheckBox*>(&node);
        if (isControl && placement.clip.contains(center)) controls.push_back(center);
    });
    if (controls.empty()) return anywhere();

    // Those drawn last are the likeliest not to lie under a dialog.
    return controls[std::max(dice_() % controls.size(), dice_() % controls.size())];
}

Vec2 Monkey::aimAtPicture() {
    const auto nodes = harness_.dump();
    return nodes.empty() ? anywhere() : nodes[dice_() % nodes.size()].box.center();
}
