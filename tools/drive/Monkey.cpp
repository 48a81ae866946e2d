#include "drive/Monkey.h"

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/MenuItem.h"

using namespace engine;

void Monkey::play(long inputs) {
    for (; inputs > 0; --inputs) {
        act();
        harness_.draw();
    }
}

void Monkey::act() {
    const float percent = between(0, 100);
    if (percent < 20) {
        harness_.tap(aimAtControl());
    } else if (percent < 55) {
        harness_.tap(aimAtPicture());
    } else if (percent < 72) {
        harness_.tap(anywhere());
    } else if (percent < 82) {
        const Vec2 from = aimAtPicture();
        harness_.drag(from, from + Vec2{between(-300, 300), between(-300, 300)}, static_cast<int>(between(2, 10)));
    } else if (percent < 84) {
        // A finger that stays down while other things happen.
        harness_.down(aimAtControl());
        if (percent < 83) harness_.back();
        harness_.wait(between(0, 1));
        harness_.up(aimAtControl());
    } else if (percent < 86) {
        harness_.back();
    } else {
        harness_.wait(between(0, 2));
    }
}

float Monkey::between(float low, float high) {
    return std::uniform_real_distribution(low, high)(dice_);
}

Vec2 Monkey::anywhere() {
    return kWindowSize.at({between(0, 1), between(0, 1)});
}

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
