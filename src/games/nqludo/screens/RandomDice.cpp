/*
 * Runs a roll from start to report: the number is drawn at once, the tumbling animation plays
 * three times, the face is shown, and after a pause the callback is called. A tap and a roll by
 * code share `randomADiceNumber`, but only the tap has to pass `canClick_`.
 */
#include "games/nqludo/screens/RandomDice.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "games/nqludo/screens/Resources.h"
#include "shared/Layout.h"
#include "shared/NqAnimationManager.h"
#include "shared/NqSoundEngine.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqludo {
namespace {

constexpr std::string_view kWaitingFace = "dice_roll.png";
constexpr float kResultSeconds = 0.8f;

}  // namespace

bool RandomDice::init() {
    face_ = addChild(sprite(kWaitingFace));
    rollPrompt_ = addChild(create<Sprite>());
    rollPrompt_->setPosition(face_->getContentSize().at({0.04f, 0}));

    // Asked again at the lift: the finger may have slid off, or another may have rolled.
    const auto takes = [this](const Touch& touch) { return canClick_ && face_->containsWorldPoint(touch.location); };
    setTouchListener({
        .began = takes,
        .ended =
            [this, takes](const Touch& touch) {
                if (takes(touch)) randomADiceNumber();
            },
    });
    return true;
}

void RandomDice::randomADiceNumber() {
    // Cleared before anything else, so that a tap during the tumble cannot start another roll. It
    // stays off until `setCanClick(true)` is called.
    canClick_ = false;
    NqSoundEngine::playGameEffect("res/ludo/sound/effect_dice.mp3");
    diceNumber_ = randomInt(1, kSix);
    rollPrompt_->setVisible(false);

    using namespace actions;
    const Action tumble = animate(NqAnimationManager::getAnimationByName("dice_roll", 3, 0.08f));
    face_->runAction(sequence({tumble, tumble, tumble, call([this] { showRandomDiceResult(); })}));
}

// Puts the waiting face back over the last result. It does not touch `canClick_`, so taps have to
// be allowed separately.
void RandomDice::setUserColor(GAME_COLOR color) {
    rollPrompt_->setFrame(localImage(colorFrame("str_roll", color)));
    rollPrompt_->setVisible(true);
    face_->setFrame(kWaitingFace);
}

// A roll of 4 shows `dice_point_4.png`. The report waits 0.8 seconds so that the face can be seen
// before the game moves on.
void RandomDice::showRandomDiceResult() {
    face_->setFrame(fmt::format("dice_point_{}.png", diceNumber_));
    if (diceNumber_ == kSix) NqSoundEngine::playGameEffect("res/ludo/sound/effect_six.mp3");
    scheduleOnce("diceOver", kResultSeconds, diceOverCallback_);
}

}  // namespace nqludo
