// The scene of one visit to a game. It holds the pictures of the game screen and its dialogs, and plays the music.
#pragma once

#include <span>
#include <string_view>

#include "games/duel/GameLayer.h"
#include "shared/GameSceneBase.h"
#include "shared/HeldPictures.h"

namespace duel {

class GameScene : public GameSceneBase {
public:
    /// Its game stands still until it is told who plays.
    GameLayer* getGameLayer() const { return gameLayer_; }

protected:
    /// Holds the game's own sheets and images, and those that the two games share.
    explicit GameScene(std::span<const std::string_view> ownPictures);

    using GameSceneBase::init;
    bool init(GameLayer* gameLayer);

private:
    HeldPictures ownPictures_;
    HeldPictures sharedPictures_;
    GameLayer* gameLayer_ = nullptr;
};

}  // namespace duel
