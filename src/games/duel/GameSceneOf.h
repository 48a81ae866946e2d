// The scene of one of the two games, made of its screen and its settings. Both are singletons that end with the scene,
// so each visit starts afresh.
#pragma once

#include "engine/core/Object.h"
#include "games/duel/GameScene.h"

namespace duel {

/// `Screen` and `Settings` are the game's screen and settings, and `ownPictures` its sheets and images besides those
/// that the two games share.
template <class Screen, class Settings, const auto& ownPictures>
class GameSceneOf : public GameScene {
public:
    GameSceneOf() : GameScene(ownPictures) {}
    ~GameSceneOf() override {
        Screen::releaseInstance();
        Settings::releaseInstance();
    }

    bool init() override { return GameScene::init(Screen::getInstance()); }

    /// A scene whose game between two humans is running already.
    static GameSceneOf* createDoublePlayerGameScene() {
        auto* scene = engine::create<GameSceneOf>();
        if (scene) scene->getGameLayer()->doublePlayerBattle();
        return scene;
    }
};

}  // namespace duel
