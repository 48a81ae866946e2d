// A seat: the picture of who sits there, and once it has finished, its medal on the camp that it filled.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/nqhalma/rules/GameTypes.h"

namespace nqhalma {

class Player : public engine::Node {
public:
    /// It places itself and its medal in the space of a board of that size.
    Player(int seat, PlayerType type, engine::Size boardSize);

    void completeGame(int order, int step);
    void resetPlayer() { doneNode_->setVisible(false); }

private:
    Node* doneNode_;
    engine::Sprite* medal_;
    engine::Label* steps_;
};

}  // namespace nqhalma
