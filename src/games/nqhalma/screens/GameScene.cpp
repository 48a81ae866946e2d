#include "games/nqhalma/screens/GameScene.h"

#include "games/nqhalma/data/GameData.h"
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

}  // namespace nqhalma
