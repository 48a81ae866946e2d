#include "games/nqludo/screens/GameScene.h"

#include "games/nqludo/data/GameData.h"
#include "games/nqludo/screens/GameBoard.h"
#include "games/nqludo/screens/GameLayer.h"
#include "shared/NqSoundEngine.h"

namespace nqludo {

GameScene::~GameScene() {
    GameLayer::releaseInstance();
    GameData::releaseInstance();
}

bool GameScene::init() {
    addChild(GameLayer::getInstance());
    return true;
}

void GameScene::onQuit() {
    // As the pause dialog's way home; a game that is won has been cleared already.
    if (GameBoard::getInstance()->isUnderWay())
        GameData::getInstance()->saveGameData(GameBoard::getInstance()->getSnapShot());
}

void GameScene::onEnter() {
    NqSoundEngine::playBGM("res/ludo/sound/bg.mp3", true);
}

}  // namespace nqludo
