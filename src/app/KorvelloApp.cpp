/*
 * Connects the application's life cycle to the game catalogue, the remote configuration, the audio
 * and the store. Launching fills the shared singletons and then asks for the first scene,
 * minimising and restoring pause and resume the music, and quitting saves.
 */
#include "app/KorvelloApp.h"

#include "app/Games.h"
#include "engine/Stage.h"
#include "engine/audio/Audio.h"
#include "engine/io/Store.h"
#include "promo/NqConfigManager.h"
#include "shared/NqSoundEngine.h"
#include "shared/Settings.h"
#include "shell/BeginScene.h"
#include "shell/GameLogic.h"

namespace {

/// Empty, so that nothing is requested, where no server is set.
std::string configUrl() {
    std::string server = Settings::getConfigServer();
    // One trailing slash is dropped because the path added below begins with one.
    if (server.ends_with('/')) server.pop_back();
    return server.empty() ? server : server + "/app/korvello/korvello.json";
}

}  // namespace

engine::Window::Settings KorvelloApp::getWindowSettings() {
    return {.title = "Korvello", .colorBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

void KorvelloApp::onLaunched() {
    // The catalogue and the configuration are set before BeginScene is created, so its creation
    // can already use them.
    GameCatalog::getInstance()->games = allGames();
    NqConfigManager::getInstance()->initWithConfigUrl(configUrl());
    NqConfigManager::getInstance()->setExtraRewardCallback(rateGameCallback);
    engine::replaceScene(engine::create<BeginScene>());
}

void KorvelloApp::onEnterBackground() {
    engine::Audio::getInstance()->pauseMusic();
}

void KorvelloApp::onEnterForeground() {
    // With sound switched off, the music stays paused after the window is restored.
    if (NqSoundEngine::isSoundEnable()) engine::Audio::getInstance()->resumeMusic();
}

void KorvelloApp::onQuit() {
    // The running scene gets its chance to save first, so that the flush also writes what it puts
    // in the store.
    engine::Stage::getInstance()->quit();
    engine::Store::getInstance()->flush();
}

void KorvelloApp::rateGameCallback(int coins) {
    GameLogic::getInstance()->addPlayerMoney(coins);
}
