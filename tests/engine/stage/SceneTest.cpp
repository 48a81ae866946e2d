/*
 * Checks how a running scene hands out touches, the back key, timers and actions, and what happens
 * as nodes and scenes come and go. Most tests queue input, let frames of 0.02 seconds pass and
 * compare the signs that callbacks have appended to `events`. Since the nodes of a test share that
 * one string, it also proves the order of calls between them. `std::exchange` empties it where a
 * test goes on to a second part.
 */
#include "StageTest.h"
#include "engine/scene/Actions.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

using namespace engine;
using namespace engine::actions;

namespace {

class SceneTest : public StageTest {
protected:
    /// Writes its name when a touch begins, and the name and a sign when it moves, ends or is cancelled.
    Node* listener(const std::string& name, bool claims = true, bool swallows = false) {
        // Name and sign are captured by copy, because the handlers run long after this call has
        // returned.
        const auto note = [this, name](const char* sign) { return [=, this](const Touch&) { events += name + sign; }; };
        auto* node = box();
        node->setTouchListener({.began =
                                    [=, this](const Touch&) {
                                        // Written before the answer, so a listener that declines
                                        // still shows that it was asked.
                                        events += name;
                                        return claims;
                                    },
                                .moved = note("~"),
                                .ended = note("^"),
                                .cancelled = note("!"),
                                .swallows = swallows});
        return node;
    }
};

TEST_F(SceneTest, TouchesGoInTheReverseOfDrawingOrderUntilOneIsSwallowed) {
    scene->addChild(listener("z"), -1);
    scene->addChild(listener("a"), 5);
    // `d` swallows but declines, so the touch must still go on to `e`, its child behind it.
    auto* parent = scene->addChild(listener("d", false, true));
    parent->addChild(listener("e", true, true), -1);
    parent->addChild(listener("c", false));
    scene->addChild(listener("b"));

    // Drawn from back to front these are z, e, d, c, b, a. The touch goes the other way and stops
    // at `e`, before `z`.
    point(Phase::Down, {10, 10});
    EXPECT_EQ(std::exchange(events, {}), "abcde");
    point(Phase::Move, {20, 10});
    point(Phase::Up, {20, 10});
    // Only a, b and e claimed the touch, so only they hear of the rest of it.
    EXPECT_EQ(events, "a~b~e~a^b^e^");
}

TEST_F(SceneTest, MotionIsReportedOnceAFrameAndALiftSwallowsTheLastOfIt) {
    std::vector<std::pair<float, float>> steps;
    const auto record = [&](const Touch& touch) { steps.emplace_back(touch.previous.x, touch.location.x); };
    scene->setTouchListener({.began = [](const Touch&) { return true; }, .moved = record, .ended = record});

    point(Phase::Down, {10, 10});
    // Queued without a frame of its own, so it merges with the next move into one step from 10 to
    // 30.
    Stage::getInstance()->queuePointer({Phase::Move, {20, 10}});
    point(Phase::Move, {30, 10});
    // This move shares its frame with the lift. A separate call for each would record a third
    // step.
    Stage::getInstance()->queuePointer({Phase::Move, {50, 10}});
    point(Phase::Up, {50, 10});
    EXPECT_EQ(steps, (decltype(steps){{10, 30}, {30, 50}}));
}

TEST_F(SceneTest, TheBackKeyCancelsATouchThatIsHeld) {
    scene->addChild(listener("a"))->setBackKeyHandler([this] { events += "<"; });
    point(Phase::Down, {10, 10});
    Stage::getInstance()->queueBackKey();
    wait(kFrame);
    point(Phase::Up, {10, 10});
    // The `a` is the press, `a!` the cancelling and `<` the key: the touch is given up before the
    // handler runs, and the lift finds nothing to end.
    EXPECT_EQ(events, "aa!<");
}

TEST_F(SceneTest, ExitPausesASubtreeAndEnterResumesItOnce) {
    auto* board = scene->addChild(box());
    auto* piece = board->addChild(listener("p"));
    piece->runAction(moveBy(1, {100, 0}));
    int ticks = 0;
    piece->schedule("loop", 0.1f, [&](float) { ++ticks; });
    // These 24 frames and the one in `point` make 0.5 seconds: half of the move and five ticks.
    wait(0.48f);
    point(Phase::Down, {10, 10});

    board->exit();
    // Repeated to show that a second exit changes nothing, such as cancelling the touch again.
    board->exit();
    point(Phase::Up, {10, 10});
    tap({10, 10});
    wait(2);
    EXPECT_NEAR(piece->getPosition().x, 50, 0.01);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(std::exchange(events, {}), "pp!");

    board->enter();
    // A second enter must not make the timer or the move run twice as fast.
    board->enter();
    tap({10, 10});
    // The tap took two frames, so this completes another 0.5 seconds and the move ends at 100.
    wait(0.46f);
    EXPECT_EQ(piece->getPosition().x, 100);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(events, "pp^");
}

TEST_F(SceneTest, ANodeMayRemoveItselfOrReplaceTheSceneInsideAnyOfItsCallbacks) {
    using Callback = std::function<void()>;
    const std::vector<void (*)(Node*, const Callback&)> ways{
        [](Node* node, const Callback& act) { node->scheduleOnce("timer", 0, act); },
        [](Node* node, const Callback& act) {
            // The move after the call means that the sequence is still unfinished when its node
            // goes.
            node->runAction(sequence({call(act), moveBy(1, {1, 1})}));
        },
        [](Node* node, const Callback& act) { node->setBackKeyHandler(act); },
        [](Node* node, const Callback& act) {
            node->setTouchListener({.began = [act](const Touch&) { return act(), true; }});
        },
        [](Node* node, const Callback& act) {
            node->addChild(create<Menu>())->addChild(create<MenuItemSprite>(box(), nullptr, act));
        },
    };
    // Counted with one empty scene on the stage. Each round ends with one again, the same or its
    // replacement, so a higher count is a leak.
    const int before = Object::getLiveCount();
    for (const bool replacesScene : {false, true}) {
        for (const auto way : ways) {
            // After a replacement `scene` no longer points to the scene on the stage, so the
            // running one is asked for.
            Node* node = runningScene()->addChild(box());
            int calls = 0;
            way(node, [&] {
                replacesScene ? replaceScene(create<Scene>()) : node->removeFromParent();
                node->setTag(++calls);  // it is still there
            });
            // One round of input serves all five ways: the tap for the listener and the menu item,
            // the key for its handler, and the frames for the timer and the action.
            tap(kWindowSize.at(kCenter));
            Stage::getInstance()->queueBackKey();
            wait(0.1f);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(Object::getLiveCount(), before);
        }
    }
}

TEST_F(SceneTest, TheOldSceneIsGoneBeforeTheNewOneEntersAndWaitingActionsThenStart) {
    struct Witness : Scene {
        Witness(std::string& list, std::string label) : events(list), name(std::move(label)) {}
        ~Witness() override { events += "~" + name; }
        void onEnter() override { events += "+" + name; }
        void onExit() override { events += "-" + name; }
        std::string& events;
        std::string name;
    };
    replaceScene(create<Witness>(events, "a"));
    wait(kFrame);
    Ref<Scene> next = create<Witness>(events, "b");
    next->runAction(call([this] { events += "!"; }));
    // Time passes for the stage, but `b` is not on it yet, so its action must not start.
    wait(1);
    // The exchange gives up the test's own reference, and the replacement itself waits for the
    // next frame.
    replaceScene(std::exchange(next, nullptr));
    EXPECT_EQ(events, "+a");
    wait(kFrame);
    EXPECT_EQ(events, "+a-a~a+b!");
    // `b` writes to `events` when it exits and is destroyed, so it has to go while that string
    // still exists.
    Stage::getInstance()->clear();
}

TEST_F(SceneTest, AChildIsPlacedFromItsParentsCornerAndTurnsClockwise) {
    auto* parent = scene->addChild(box({200, 100}));
    parent->setAnchor(kCenter);
    parent->setPosition({300, 300});
    auto* child = parent->addChild(box());
    child->setPosition({200, 50});
    // The parent's corner is at (300 - 100, 300 - 50) = (200, 250), and the child's place is added
    // to that.
    EXPECT_EQ(child->toWorld({}), (Vec2{400, 300}));

    parent->setRotation(90);
    parent->setScale(2);
    // The child is 100 to the right of the anchor. Doubled and turned a quarter clockwise, that is
    // 200 below it.
    EXPECT_LT((child->toWorld({}) - Vec2{300, 100}).length(), 0.01);
    EXPECT_LT(child->toLocal({300, 100}).length(), 0.01);
    // At scale 0 the transform has no inverse, and even the anchor's own point must count as
    // outside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({300, 300}));
}

TEST_F(SceneTest, ComposedActionsKeepTheirTimesAndEndExactly) {
    auto* node = scene->addChild(box());
    const auto note = [this](char sign) { return call([this, sign] { events += sign; }); };
    const Action pulse = scaleBy(0.1f, 0.7f);
    node->runAction(sequence({note('a'), delay(0.001f), note('b'),
                              spawn({sequence({delay(0.1f), note('c')}), easeBackOut(moveTo(0.4f, {100, 0}))}), pulse,
                              pulse.reverse(), note('d')}));
    // The delay of 0.001 ends within this frame, and the sequence goes on to `b` without waiting
    // for another.
    wait(kFrame);
    EXPECT_EQ(events, "ab");
    // The spawn has now run for 0.259 seconds: `c` was due at 0.1, and the move is past its target
    // on the way to settling.
    wait(0.24f);
    EXPECT_EQ(events, "abc");
    EXPECT_GT(node->getPosition().x, 105) << "back-out overshoots";
    // All parts take 0.001 + 0.4 + 0.1 + 0.1 = 0.601 seconds, and 0.62 have passed.
    wait(0.36f);
    EXPECT_EQ(events, "abcd");
    EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    EXPECT_FLOAT_EQ(node->getScale().x, 1);

    // At double speed a frame is worth 0.04 seconds, more than one turn of 0.03. The remainder
    // must carry over into the next repeat to reach 2000 degrees in a second.
    node->runAction(repeatForever(rotateBy(0.03f, 30)))->speed = 2;
    wait(1);
    node->stopAllActions();
    wait(1);
    EXPECT_NEAR(node->getRotation(), 2000, 0.1);
}

}  // namespace
