/*
 * Adds the logo layer on creation, starts a one-time timer on entry, and replaces the scene with
 * the hall when it fires.
 */
#include "shell/BeginScene.h"

#include "engine/Stage.h"
#include "shell/BeginLayer.h"
#include "shell/HallScene.h"

namespace {

constexpr float kLogoSeconds = 2;

}  // namespace

bool BeginScene::init() {
    return addChild(engine::create<BeginLayer>()) != nullptr;
}

void BeginScene::onEnter() {
    scheduleOnce("enterGameHall", kLogoSeconds, enterGameHall);
}

void BeginScene::enterGameHall() {
    engine::replaceScene(engine::create<HallScene>());
}
