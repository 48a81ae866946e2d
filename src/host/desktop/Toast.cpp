/*
 * Stacks short messages upwards from near the foot of the window, the newest lowest and three at
 * most. show() adds the new toast, removes those that repeat its text or exceed the limit, and
 * then places all that remain. Placing relies on the size that init() takes from the chosen plate.
 * After that each toast fades and removes itself without further calls.
 */
#include "host/desktop/Toast.h"

#include "engine/Stage.h"
#include "engine/scene/Actions.h"
#include "shared/Layout.h"

using namespace engine;

namespace {

constexpr Vec2 kFoot{0.5f, 0.15f};
constexpr float kGap = 8;
constexpr std::size_t kMostAtOnce = 3;

constexpr float kFadeSeconds = 0.2f;
constexpr float kShownSeconds = 2.2f;

/// From the smallest to the largest.
constexpr std::string_view kPlates[] = {"desktop_toast_0.png", "desktop_toast_1.png", "desktop_toast_2.png",
                                        "desktop_toast_3.png"};
constexpr Size kPadding{80, 36};
constexpr TextStyle kText{.size = 30, .color = {255, 246, 223}, .align = Align::Center, .maxLineWidth = 600};

Size roomOn(const Node* plate) {
    return {plate->getContentSize().width - kPadding.width, plate->getContentSize().height - kPadding.height};
}

// If even the largest plate is too small, it is used all the same, and init() shrinks the words to
// fit it.
Sprite* plateFor(Size text) {
    Sprite* plate = nullptr;
    for (const std::string_view frame : kPlates) {
        plate = sprite(frame);
        if (text.width <= roomOn(plate).width && text.height <= roomOn(plate).height) break;
    }
    return plate;
}

}  // namespace

void Toast::show(const std::string& text) {
    if (text.empty()) return;
    Layer* overlay = Stage::getInstance()->getOverlay();

    // Collected before anything is removed, so that the list of children does not change while it
    // is being walked.
    std::vector<Toast*> newestFirst;
    for (Node* child : overlay->getChildren()) {
        if (auto* toast = dynamic_cast<Toast*>(child)) newestFirst.insert(newestFirst.begin(), toast);
    }
    std::vector<Toast*> kept{overlay->addChild(create<Toast>(text), kToastLayer)};
    for (Toast* toast : newestFirst) {
        // With A, B and C open, a new D keeps C and B and drops A. A second B instead replaces the
        // first and keeps C and A.
        if (toast->text_ == text || kept.size() == kMostAtOnce) {
            toast->removeFromParent();
        } else {
            kept.push_back(toast);
        }
    }

    Vec2 position = kWindowSize.at(kFoot);
    for (Toast* toast : kept) {
        toast->setPosition(position);
        // A toast 60 high at y 100 puts the next at 168. This works because the anchor is at the
        // bottom edge.
        position.y += toast->getContentSize().height + kGap;
    }
}

bool Toast::init() {
    Label* words = foreignLabel(text_, kText);
    Sprite* plate = plateFor(words->getContentSize());
    setContentSize(plate->getContentSize());
    setAnchor({0.5f, 0});
    place(this, plate);
    place(this, shrunkToFit(words, roomOn(plate)));

    using namespace actions;
    setCascading(true);
    setOpacity(kOpaque / 2);
    // A toast lasts 0.2 + 2.2 + 0.2 = 2.6 seconds in all.
    runAction(sequence({fadeTo(kFadeSeconds, kOpaque), delay(kShownSeconds), fadeOut(kFadeSeconds), removeSelf()}));
    return true;
}
