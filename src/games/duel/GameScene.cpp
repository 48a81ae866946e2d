/*
 * Ties the pictures and the music of a game to the life of its scene, and remembers the screen for
 * those who start the game.
 */
#include "games/duel/GameScene.h"

#include "games/duel/Sounds.h"

namespace duel {

GameScene::GameScene(std::span<const std::string_view> ownPictures)
    : GameSceneBase(kGameMusic),
      ownPictures_(ownPictures),
      sharedPictures_{"res/common/chess_pause.plist",
                      "res/common/chess_choose_color.plist",
                      "res/common/chess_game_over.plist",
                      kBackground,
                      kClockDigits,
                      kWhiteDigits,
                      kBlackDigits} {}

// Until this runs, `getGameLayer` answers null.
bool GameScene::init(GameLayer* gameLayer) {
    gameLayer_ = gameLayer;
    return GameSceneBase::init(gameLayer);
}

}  // namespace duel
