/*
 * Fills the scene with one HallLayer, whose grid needs the icon frames that the scene's pictures_
 * names, and puts a new hall on stage when a game is left.
 */
#include "shell/HallScene.h"

#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "shared/NqSoundEngine.h"
#include "shell/GameLogic.h"
#include "shell/HallLayer.h"

bool HallScene::init() {
    return addChild(engine::create<HallLayer>()) != nullptr;
}

void HallScene::onEnter() {
    engine::logDebug("the hall is on stage");
    NqSoundEngine::playBGM("res/hall/sounds/bgm_hall.mp3", true);
}

HallScene* returnToHall() {
    GameLogic::getInstance()->backToHallHandler();
    auto* hall = engine::create<HallScene>();
    engine::replaceScene(hall);
    return hall;
}
