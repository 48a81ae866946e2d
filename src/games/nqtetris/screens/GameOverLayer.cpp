/*
 * Records the finished game while the dialog is being built, then shows its score with the best
 * one and offers a new game or the way back to the hall.
 */
#include "games/nqtetris/screens/GameOverLayer.h"

#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/GameLayer.h"
#include "games/nqtetris/screens/Resources.h"
#include "shared/Layout.h"
#include "shell/GameLogic.h"
#include "shell/HallScene.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr const char* kAnonymous = "匿名";
constexpr ButtonStyle kButton{.normal = "btn_green_long_nor.png", .glow = "btn_green_long_light.png"};
constexpr TextStyle kScoreStyle{.font = kFont, .size = 100, .color = {137, 255, 231}, .outline = {{3, 102, 114}, 4}};
constexpr TextStyle kBestStyle{.font = kFont, .size = 60, .color = {255, 244, 171}};

}  // namespace

bool GameOverLayer::init() {
    if (!PanelDialog::init()) return false;

    GameData& record = *GameData::getInstance();
    const int score = record.getLevelScore();
    record.insertRankItem(kAnonymous, score);
    record.gameOverHandler();
    GameLogic::getInstance()->gameOverHandler();

    auto* panel = addPanel(kPanelImage);
    place(panel, localSprite("str_cur_score.png"), {0.5f, 0.915f});
    auto* frame = place(panel, sprite("score_border_bg.png"), {0.5f, 0.715f});
    place(frame, label(std::to_string(score), kScoreStyle));
    // Caption and figure meet at the panel's middle, one anchored by its right edge and the other
    // by its left, so a longer number grows to the right.
    place(panel, anchored(localSprite("str_hight_score.png"), {1, 0.5f}));
    // Read after the score has entered the ranking, so that it can already count this game.
    place(panel, anchored(label(std::to_string(record.getBestScore()), kBestStyle), {0, 0.5f}));
    addWideButton(panel, kButton, "str_ok.png", 0.305f, [this] { onOK(); });
    addWideButton(panel, kButton, "str_back_hall.png", 0.145f, onBackHall);
    return true;
}

// No member is used after `onClose`, since removal from the parent may free the dialog.
void GameOverLayer::onOK() {
    onClose();
    GameLayer::getInstance()->restartGame();
}

void GameOverLayer::onBackHall() {
    playClick();
    returnToHall();
}

}  // namespace nqtetris
