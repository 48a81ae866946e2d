/*
 * Spins an arrow by a random angle, slows it in steps, and reads the human's colour from where it
 * rests. A notice then shows the result for a while before the game is told the colour and the
 * layer removes itself. Until then the board has not been started.
 */
#include "games/duel/RandomColorLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "games/duel/Sounds.h"
#include "shared/Layout.h"

using namespace engine;
using namespace engine::actions;

namespace duel {
namespace {

constexpr int kDim = 140;
constexpr Vec2 kPivot{0.5f, 0.517f};
constexpr int kFullTurn = 360;

constexpr float kSpinSeconds = 2;
constexpr float kFirstSpeed = 2;
constexpr double kSpeedStep = 0.1;
constexpr float kSlowdownSeconds = 0.1f;
constexpr std::string_view kSlowdownTimer = "changeSpeed";

constexpr float kNoticeFirstScale = 2.5f;
constexpr float kNoticeDropSeconds = 0.3f;
constexpr float kNoticeSeconds = 2;

}  // namespace

bool RandomColorLayer::init() {
    addChild(create<ColorLayer>(kBlack, kDim));
    auto* dial = place(this, sprite("random_color_bg.png"));
    // Anchored at the middle of its foot, so it turns about the pivot like a clock's hand.
    arrow_ = place(dial, anchored(sprite("random_array.png"), {0.5f, 0}), kPivot);
    place(dial, sprite("random_star.png"), kPivot);

    // The result is settled here, by an angle between two and three full turns. The handle is kept
    // because the timer goes on changing the speed.
    spin_ = arrow_->runAction(rotateBy(kSpinSeconds, randomInt(2 * kFullTurn, 3 * kFullTurn)));
    spin_->speed = kFirstSpeed;
    schedule(kSlowdownTimer, kSlowdownSeconds, [this](float) { changeSpeed(); });
    NqSoundEngine::playGameEffect(kSpinSound);
    return true;
}

// The speed falls by 0.1 every 0.1 seconds, from 2. The first sixteen intervals, at 2.0 down to
// 0.5, add up to the rotation's two seconds, so the arrow is at its full angle before the timer
// stops.
void RandomColorLayer::changeSpeed() {
    const auto speed = static_cast<float>(spin_->speed - kSpeedStep);
    if (speed > kSpeedStep) {
        spin_->speed = speed;
        return;
    }
    unschedule(kSlowdownTimer);
    arrow_->stopAllActions();

    // A rotation of 800 leaves 80, which is Black; 1000 leaves 280, which is White. Exactly 180
    // counts as Black.
    const int angle = static_cast<int>(arrow_->getRotation()) % kFullTurn;
    logDebug("旋转角度:{}", angle);
    showRandomResult(angle <= kFullTurn / 2 ? GameColor::Black : GameColor::White);
}

void RandomColorLayer::showRandomResult(GameColor color) {
    auto* notice = place(this, sprite("wood_bg.png"));
    place(notice, localSprite(color == GameColor::Black ? "str_player_first.png" : "str_ai_first.png"));
    notice->setScale(kNoticeFirstScale);
    notice->runAction(scaleTo(kNoticeDropSeconds, 1));
    runAction(sequence({delay(kNoticeSeconds), call([this, color] { startGame(color); })}));
}

void RandomColorLayer::startGame(GameColor color) {
    logDebug("选择颜色:{}", static_cast<int>(color));
    game_.playerChooseColor(color);
    removeFromParent();
}

}  // namespace duel
