/*
 * Ties the game's singletons to the life of one scene: it shows GameLayer, and its destructor
 * releases them all, so that the next scene does not inherit their state.
 */
#include "games/nqcnchess/screens/GameScene.h"

#include "engine/Stage.h"
#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/screens/ChessBoard.h"
#include "games/nqcnchess/screens/GameLayer.h"
#include "games/nqcnchess/screens/WorldManager.h"

namespace nqcnchess {

GameScene::GameScene()
    : GameSceneBase("res/cnchess/sound/bg.mp3",
                    {"res/cnchess/pic/game.plist", kBackgroundPicture, kBoardPicture, kClockDigits}) {}

GameScene::~GameScene() {
    // WorldManager calls on the board and the layer, so it goes before them; GameData, which the
    // others read, goes last.
    WorldManager::releaseInstance();
    ChessBoard::releaseInstance();
    GameLayer::releaseInstance();
    GameData::releaseInstance();
}

bool GameScene::init() {
    return GameSceneBase::init(GameLayer::getInstance());
}

void enterGameScene() {
    engine::replaceScene(engine::create<GameScene>());
}

}  // namespace nqcnchess
