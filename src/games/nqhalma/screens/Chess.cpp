/*
 * Animates one marble with chains of actions that end in a callback. A deal resets the marble
 * first and sets isOnBoard_ only on landing; a hop leaves that flag alone and reports through
 * onArrival.
 */
#include "games/nqhalma/screens/Chess.h"

#include "engine/scene/Actions.h"
#include "games/nqhalma/screens/Resources.h"
#include "shared/Layout.h"
#include "shared/NqSoundEngine.h"

using namespace engine;
using namespace engine::actions;

namespace nqhalma {
namespace {

constexpr int kMovingZOrder = 10;

}  // namespace

bool Chess::init() {
    // The picture includes the shadow, so the glass is not at its centre.
    addChild(sprite(colorFrame("marble", color_)))->setPosition({2, -2});
    ring_ = addChild(sprite("chess_hint.png"));
    ring_->runAction(repeatForever(rotateBy(10, 360)));
    // Must come after the ring is made, since resetting hides it.
    resetChess();
    return true;
}

void Chess::deal(Vec2 from, float delaySeconds, Cell hole) {
    resetChess();
    setPosition(from);
    runAction(sequence({delay(delaySeconds), moveTo(0.1f, pointOf(hole)), call([this] {
                            playButtonSound();
                            isOnBoard_ = true;
                        })}));
}

void Chess::hop(const MovePath& path, std::function<void()> onArrival) {
    const Action bounce = sequence({scaleTo(0.15f, 1.4f), scaleTo(0.15f, 1)});
    const Action click = call([] { NqSoundEngine::playGameEffect("res/halma/sound/effec_marble.m4a"); });

    std::vector<Action> hops;
    for (const Cell landing : path) {
        // The bounce lasts 0.3 seconds, as long as the flight, so the marble is back at its own
        // size when it lands. With the wait, each landing takes 0.45 seconds, and a path of three
        // 1.35.
        hops.push_back(sequence({delay(0.15f), spawn({moveTo(0.3f, pointOf(landing)), bounce}), click}));
    }
    setZOrder(kMovingZOrder);
    runAction(sequence({sequence(std::move(hops)), call([this] { setZOrder(0); }), call(std::move(onArrival))}));
}

void Chess::resetChess() {
    // This also drops the rest of a hop, whose onArrival is then not called. The scale and order
    // it would have restored are set below.
    stopAllActions();
    isOnBoard_ = false;
    setChessStatus(false);
    setScale(1);
    setZOrder(0);
}

}  // namespace nqhalma
