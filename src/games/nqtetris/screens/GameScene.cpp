/*
 * Starts the game with the scene and keeps it on quitting.
 */
#include "games/nqtetris/screens/GameScene.h"

#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/GameLayer.h"

namespace nqtetris {

// The layer is released before the record it listens to.
GameScene::~GameScene() {
    GameLayer::releaseInstance();
    GameData::releaseInstance();
}

bool GameScene::init() {
    addChild(GameLayer::getInstance())->startGame();
    return true;
}

void GameScene::onQuit() {
    GameLayer::getInstance()->keepGame();
}

}  // namespace nqtetris
