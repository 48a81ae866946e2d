/*
 * Announces how a game ended and offers the two ways on. The subclass supplies the title and says
 * whether the human won. Restarting keeps the same screen and board and removes just this dialog,
 * while home leaves the game.
 */
#include "games/duel/GameOverLayer.h"

#include "games/duel/Sounds.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shell/GameLogic.h"
#include "shell/HallScene.h"

namespace duel {
namespace {

constexpr ButtonStyle kButton{.normal = "btn_game_over.png", .glow = "btn_game_over_glow.png"};
// Indexed by the number of a `GameResult`, so both must keep one order; number 2 picks the tie.
constexpr const char* kTitles[] = {"str_black_win.png", "str_white_win.png", "str_tie.png"};
constexpr const char* kOrnaments[] = {"result_color.png", "result_piece.png", "result_star.png"};

}  // namespace

bool GameOverLayer::init() {
    if (!Dialog::init({.entrance = Entrance::Pop})) return false;
    GameLogic::getInstance()->gameOverHandler();
    // With two sounds to choose from, whatever the subclass does not count as a human win gets the
    // losing one.
    NqSoundEngine::playGameEffect(hasHumanWon_ ? kWinSound : kLoseSound);

    auto* panel = addPanel("result_bg.png", {0.5f, 0.6f});
    place(panel, sprite("result_bg_light.png"), engine::kCenter, -1);
    place(panel, sprite(title_));
    for (const char* ornament : kOrnaments) place(panel, sprite(ornament));
    // A negative height puts the buttons below the panel's lower edge.
    addButton(panel, kButton, sprite("icon_home.png"), {0.3f, -0.1f}, [this] { onHome(); });
    addButton(panel, kButton, sprite("icon_restart.png"), {0.7f, -0.1f}, [this] { onRestare(); });
    return true;
}

std::string GameOverLayer::getTitle(GameResult result) {
    return kTitles[static_cast<int>(result)];
}

void GameOverLayer::onHome() {
    click();
    returnToHall();
}

void GameOverLayer::onRestare() {
    click();
    game_.restartGame();
    removeFromParent();
}

}  // namespace duel
