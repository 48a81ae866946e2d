#include "games/nqhalma/screens/GameScene.h"

#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/GameBoard.h"
#include "games/nqhalma/screens/GameLayer.h"
#include "games/nqhalma/screens/HelpLayer.h"

namespace nqhalma {

GameScene::~GameScene() {
    GameLayer::releaseInstance();
}

bool GameScene::init() {
    addChild(GameLayer::getInstance());
    if (GameData::getInstance()->getIsNeedGuid()) addChild(engine::create<HelpLayer>());
    return true;
}

void GameScene::onQuit() {
    // As the pause dialog's way home: the board is paused first, so that a move just made hands on the turn.
    GameBoard::getInstance()->pauseGame();
    GameBoard::getInstance()->saveGame();
}

}  // namespace nqhalma
