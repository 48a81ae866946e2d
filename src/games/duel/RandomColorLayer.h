// The spinner that draws who moves first, says so, and starts the game. It dims the game screen but is not modal.
#pragma once

#include "games/duel/GameLayer.h"

namespace duel {

class RandomColorLayer : public engine::Layer {
public:
    explicit RandomColorLayer(GameLayer& game) : game_(game) {}

    bool init() override;

private:
    void changeSpeed();
    /// `color` is the human's.
    void showRandomResult(GameColor color);
    void startGame(GameColor color);

    GameLayer& game_;
    engine::Sprite* arrow_ = nullptr;
    std::shared_ptr<engine::Playback> spin_;
};

}  // namespace duel
