#include "games/nqludo/screens/GameScene.h"

#include "games/nqludo/data/GameData.h"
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

}  // namespace nqludo
