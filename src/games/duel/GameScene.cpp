#include "games/duel/GameScene.h"

#include "games/duel/Sounds.h"

namespace duel {

GameScene::GameScene(std::initializer_list<std::string_view> ownPictures)
    : ownPictures_(ownPictures),
      sharedPictures_{"res/common/chess_pause.plist",
                      "res/common/chess_choose_color.plist",
                      "res/common/chess_game_over.plist",
                      kBackground,
                      kClockDigits,
                      kWhiteDigits,
                      kBlackDigits} {}

bool GameScene::init(GameLayer* gameLayer) {
    gameLayer_ = addChild(gameLayer);
    return true;
}

void GameScene::onEnter() {
    NqSoundEngine::playBGM(kGameMusic, true);
}

}  // namespace duel
