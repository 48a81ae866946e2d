#include "games/nqcnchess/screens/GameScene.h"

#include "engine/Stage.h"
#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/ChessBoard.h"
#include "games/nqcnchess/screens/GameLayer.h"
#include "games/nqcnchess/screens/WorldManager.h"
#include "shared/NqSoundEngine.h"

namespace nqcnchess {

GameScene::~GameScene() {
    WorldManager::releaseInstance();
    ChessBoard::releaseInstance();
    GameLayer::releaseInstance();
    GameData::releaseInstance();
}

bool GameScene::init() {
    addChild(GameLayer::getInstance());
    return true;
}

void GameScene::onEnter() {
    NqSoundEngine::playBGM("res/cnchess/sound/bg.mp3", true);
}

void enterGameScene() {
    engine::replaceScene(engine::create<GameScene>());
}

}  // namespace nqcnchess
