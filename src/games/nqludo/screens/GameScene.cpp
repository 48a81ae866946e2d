#include "games/nqludo/screens/GameScene.h"

#include "games/nqludo/data/GameData.h"
#include "games/nqludo/screens/GameBoard.h"
#include "games/nqludo/screens/GameLayer.h"
#include "games/nqludo/screens/Resources.h"

namespace nqludo {

GameScene::GameScene()
    : GameSceneBase("res/ludo/sound/bg.mp3",
                    {"res/ludo/pic/game.plist", kPromptSheet, "res/ludo/pic/pause.plist", kBackground}) {}

GameScene::~GameScene() {
    GameLayer::releaseInstance();
    GameData::releaseInstance();
}

bool GameScene::init() {
    return GameSceneBase::init(GameLayer::getInstance());
}

void GameScene::onQuit() {
    // As the pause dialog's way home; a game that is won has been cleared already.
    if (GameBoard::getInstance()->isUnderWay())
        GameData::getInstance()->saveGameData(GameBoard::getInstance()->getSnapShot());
}

}  // namespace nqludo
