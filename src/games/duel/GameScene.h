// The scene of one visit to a game. It holds the pictures of the game screen and its dialogs, and plays the music.
#pragma once

#include "engine/scene/Scene.h"
#include "games/duel/GameLayer.h"
#include "shared/HeldPictures.h"

namespace duel {

class GameScene : public engine::Scene {
public:
    /// Its game stands still until it is told who plays.
    GameLayer* getGameLayer() const { return gameLayer_; }

protected:
    /// Holds the game's own sheets and images, and those that the two games share.
    GameScene(std::initializer_list<std::string_view> ownPictures);

    using Scene::init;
    bool init(GameLayer* gameLayer);

private:
    void onEnter() override;

    HeldPictures ownPictures_;
    HeldPictures sharedPictures_;
    GameLayer* gameLayer_ = nullptr;
};

}  // namespace duel
