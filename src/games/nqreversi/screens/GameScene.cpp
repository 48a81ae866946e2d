/*
 * Builds the scene around the single `GameLayer`, can start it as a game for two, and releases
 * first the layer and then the settings when the scene is destroyed.
 */
#include "games/nqreversi/screens/GameScene.h"

#include "games/nqreversi/data/GameData.h"
#include "games/nqreversi/screens/GameLayer.h"

namespace nqreversi {

GameScene::GameScene() : duel::GameScene({"res/reversi/pic/game.plist"}) {}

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

}  // namespace nqreversi
