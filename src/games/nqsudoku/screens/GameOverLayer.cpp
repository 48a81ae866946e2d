/*
 * Presents the result of a finished level and offers the ways on. `init` picks one of two constant
 * outcomes by the result stored in `LevelData`, and takes title, emblem, sound and play-on button
 * from it. Playing on restarts the existing `GameLayer` underneath, while the main button and the
 * back key both rebuild the whole scene.
 */
#include "games/nqsudoku/screens/GameOverLayer.h"

#include "engine/core/Log.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/GameLayer.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqsudoku/screens/Sounds.h"
#include "shared/Texts.h"
#include "shell/GameLogic.h"

namespace nqsudoku {
namespace {

void exitLevelHandler() {
    MainScene::running()->reset();
}

// Resets first, so that the new puzzle is already in place when the slide uncovers it.
void playOn() {
    GameLayer::getInstance()->resetGame();
    MainScene::running()->popLayer();
}

void nextLevelHandler() {
    engine::logDebug("下一关");
    playOn();
}

void restartLevelHandler() {
    engine::logDebug("重新开始");
    playOn();
}

// What differs between a win and a loss; `init` needs no other branch on the result.
struct Outcome {
    std::string_view titleKey;
    std::string_view emblem;
    const char* effect;
    std::string_view playOnKey;
    void (*onPlayOn)();
};

constexpr Outcome kWon{"info_win", "emblem_win.png", kSuccessEffect, "btn_str_next", nextLevelHandler};
constexpr Outcome kLost{"info_lose", "emblem_lose.png", kFailureEffect, "btn_str_restart", restartLevelHandler};

std::string describeResult(const LevelData& level) {
    const int time = level.getCostTime();
    std::string text = formatText("info_gameover", level.getScore(), time / 3600, time / 60 % 60, time % 60);

    // Zero announces an unlocked mode, a positive number tells how many wins are still needed, and
    // a negative one adds nothing to the text.
    const int winsToGo = GameData::getInstance()->checkGameModeUnlock(level.getLevelMode());
    if (winsToGo == 0) text += localText("info_gameover_unlock");
    if (winsToGo > 0) text += formatText("info_gameover_ex", winsToGo);
    return text;
}

}  // namespace

bool GameOverLayer::init() {
    GameLogic::getInstance()->gameOverHandler();

    const LevelData& level = *LevelData::getInstance();
    const Outcome& outcome = level.isCurrentLevelWin() ? kWon : kLost;
    NqSoundEngine::playGameEffect(outcome.effect);

    place(this, sprite(outcome.emblem), {0.5f, 0.94f});
    addHeading(this, outcome.titleKey);
    addMessage(this, describeResult(level), 0.75f);
    addTextButton(this, kRedButton, "btn_str_main", {0.5f, 0.2f}, exitLevelHandler);
    addTextButton(this, kGreyButton, outcome.playOnKey, {0.5f, 0.45f}, outcome.onPlayOn);
    return true;
}

void GameOverLayer::keyBackHandler() {
    NqSoundEngine::playGameEffect(kButtonEffect);
    exitLevelHandler();
}

}  // namespace nqsudoku
