/*
 * Puts the GameLayer singleton on stage and releases it, with the settings, when the scene goes. A
 * game for two is started by createDoublePlayerGameScene itself, which hands back null if creation
 * failed.
 */
#include "games/nqgomoku/screens/GameScene.h"

#include "games/nqgomoku/data/GameData.h"
#include "games/nqgomoku/screens/GameLayer.h"

namespace nqgomoku {

GameScene::GameScene() : duel::GameScene({"res/gomoku/game.plist", kGreenDigits}) {}

GameScene::~GameScene() {
    GameLayer::releaseInstance();
    GameData::releaseInstance();
}

bool GameScene::init() {
    return duel::GameScene::init(GameLayer::getInstance());
}

GameScene* GameScene::createDoublePlayerGameScene() {
    auto* scene = engine::create<GameScene>();
    if (scene) scene->getGameLayer()->doublePlayerBattle();
    return scene;
}

}  // namespace nqgomoku
