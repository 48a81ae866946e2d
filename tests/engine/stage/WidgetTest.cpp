/*
 * Drives menus, toggles, check boxes, radio buttons, scroll views and page views by simulated
 * fingers on a running scene. Callbacks append to `events`, while positions and page numbers are
 * read straight from the widgets. How a drag ends matters as much as its length, because a finger
 * that rests before its lift must not send the content coasting.
 */
#include "StageTest.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/MenuItemToggle.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/RadioGroup.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle = kWindowSize.at(kCenter);

class WidgetTest : public StageTest {
protected:
    MenuItem* button(char sign) {
        return create<MenuItemSprite>(box(), nullptr, [this, sign] { events += sign; });
    }

    static void drag(Vec2 from, Vec2 step, int frames, float rest = 0) {
        point(Phase::Down, from);
        // With five frames this makes four moves, and the lift itself brings the fifth step, so
        // the finger is still moving as it leaves. With one frame there is no move at all.
        for (int i = 1; i < frames; ++i) point(Phase::Move, from + step * i);
        // Before a rest the last step is made here instead, so that the lift adds no motion.
        if (rest > 0) point(Phase::Move, from + step * frames);
        wait(rest);
        point(Phase::Up, from + step * frames);
    }
};

TEST_F(WidgetTest, AMenuItemFiresOnlyWhenShownEnabledAndStillUnderTheFinger) {
    auto* panel = scene->addChild(box());
    auto* item = panel->addChild(create<Menu>())->addChild(button('x'));

    // The lift is 80 to the side of the press, off an item that is 100 wide.
    drag(kMiddle, {80, 0}, 1);
    panel->setVisible(false);
    tap(kMiddle);
    panel->setVisible(true);
    point(Phase::Down, kMiddle);
    // Disabled between press and lift: having been enabled at the press is not enough.
    item->setEnabled(false);
    point(Phase::Up, kMiddle);
    EXPECT_EQ(events, "");

    item->setEnabled(true);
    point(Phase::Down, kMiddle);
    point(Phase::Down, kMiddle, 1);
    point(Phase::Up, kMiddle, 1);
    point(Phase::Up, kMiddle);
    EXPECT_EQ(events, "x") << "the second finger is declined";
}

TEST_F(WidgetTest, AToggleAdvancesBeforeItsCallback) {
    // Declared first because the callback captures it by reference and reads it at a tap, by which
    // time it is set.
    MenuItemToggle* toggle = nullptr;
    toggle = create<MenuItemToggle>(std::vector{button('x'), button('x'), button('x')},
                                    [&] { events += std::to_string(toggle->getSelectedIndex()); });
    scene->addChild(create<Menu>())->addChild(toggle);
    for (int i = 0; i < 4; ++i) tap(kMiddle);
    // From index 0 four taps give 1, 2, 0 and 1. No `x` appears, so the inner buttons' own
    // callbacks stay silent.
    EXPECT_EQ(events, "1201");
}

TEST_F(WidgetTest, CheckBoxesAndRadioButtonsReportTapsButNotCode) {
    auto* check = scene->addChild(create<CheckBox>(box(), box(), [this](bool on) { events += on ? '+' : '-'; }));
    check->setPosition({100, 100});
    auto* group = scene->addChild(create<RadioGroup>());
    auto* first = group->addButton(box(), box(), [this] { events += '1'; });
    auto* second = group->addButton(box(), box(), [this] { events += '2'; });
    first->setPosition({100, 300});
    second->setPosition({100, 500});
    EXPECT_TRUE(first->isSelected());

    // Neither change made by code may show in `events`.
    check->setSelected(true);
    group->select(second);
    // The box goes off and on again. The tap at 500 meets a button already selected, the first at
    // 300 selects the other, and the second there changes nothing.
    for (const float y : {100, 100, 500, 300, 300}) tap({100, y});
    EXPECT_EQ(events, "-+1");
    EXPECT_FALSE(second->isSelected());
}

TEST_F(WidgetTest, AScrollViewCoastsBouncesAndHidesWhatLiesOutsideIt) {
    auto* view = scene->addChild(create<ScrollView>(Size{750, 400}, ScrollView::Options{.bounces = true}));
    view->setInnerHeight(2000);
    // At the top the content lies at 400 - 2000 = -1600, so this gives 0 there and grows as the
    // content moves up.
    const auto scrolled = [&] { return view->getContent()->getPosition().y + 1600; };

    drag({100, 100}, {0, 20}, 5, 0.2f);
    wait(1);
    EXPECT_NEAR(scrolled(), 100, 0.01) << "a finger that had stopped leaves it where it is";
    drag({100, 100}, {0, 20}, 5);
    wait(3);
    // Two drags of 100 account for 200, and the rest must come from coasting.
    EXPECT_GT(scrolled(), 350);

    drag({100, 390}, {0, -200}, 5);
    EXPECT_LT(scrolled(), -50);
    wait(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    // The offset cancels the menu's place at the window's middle and centres the item on the
    // content's top edge. On the screen it spans 350 to 450, but the view ends at 400, so only its
    // lower half may be tapped.
    view->getContent()->addChild(create<Menu>())->addChild(button('x'))->setPosition({0, 2000 - kMiddle.y});
    tap({kMiddle.x, 420});
    EXPECT_EQ(events, "");
    tap({kMiddle.x, 380});
    EXPECT_EQ(events, "x");
}

TEST_F(WidgetTest, APageViewTurnsOnePageForALongDragOrAFlick) {
    auto* view = scene->addChild(create<PageView>(Size{600, 400}));
    for (int i = 0; i < 3; ++i) view->addPage(box());
    const struct {
        float step, rest;
        int page;
    } drags[] = {{60, 0, 0}, {-20, 0.2f, 0}, {-20, 0, 1}, {-50, 0.2f, 2}, {-60, 0, 2}, {60, 0, 1}};
    for (const auto& [step, rest, page] : drags) {
        drag({300, 200}, {step, 0}, 5, rest);
        wait(0.5f);
        EXPECT_EQ(view->getCurrentPage(), page);
        EXPECT_EQ(view->getContent()->getPosition().x, -600 * page);
    }
    // The pages are 0 to 2, so this request must leave the current page alone.
    view->scrollToPage(3);
    EXPECT_EQ(view->getCurrentPage(), 1);
}

TEST_F(WidgetTest, APageViewJumpsAtOnceAndReportsOnlyRealTurns) {
    auto* view = scene->addChild(create<PageView>(Size{600, 400}));
    for (int i = 0; i < 3; ++i) view->addPage(box());
    view->setTurnHandler([&] { events += std::to_string(view->getCurrentPage()); });

    view->jumpToPage(2);
    // No frame has passed since the jump, so the content was placed without animation.
    EXPECT_EQ(view->getContent()->getPosition().x, -1200);
    drag({300, 200}, {-60, 0}, 5);
    drag({300, 200}, {60, 0}, 5);
    // The jump reports 2 and the drag back reports 1. The drag beyond the last page turns nothing
    // and reports nothing.
    EXPECT_EQ(events, "21");
}

}  // namespace
