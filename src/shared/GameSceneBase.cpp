/*
 * Adds the game's screen as a child and starts the music on entering.
 */
#include "shared/GameSceneBase.h"

#include "shared/NqSoundEngine.h"

bool GameSceneBase::init(engine::Node* screen) {
    addChild(screen);
    return true;
}

void GameSceneBase::onEnter() {
    NqSoundEngine::playBGM(music_, true);
}
