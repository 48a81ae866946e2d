// A marble: how it is dealt, how it hops, and the ring that it wears while it is selected.
#pragma once

#include "engine/scene/Node.h"
#include "games/nqhalma/rules/Grid.h"

namespace nqhalma {

class Chess : public engine::Node {
public:
    explicit Chess(GameColor color) : color_(color) {}

    bool init() override;

    bool getIsOnBoard() const { return isOnBoard_; }
    void setChessStatus(bool isSelected) { ring_->setVisible(isSelected); }

    /// Gives up whatever it was doing, waits at `from`, and flies into its hole.
    void deal(engine::Vec2 from, float delaySeconds, Cell hole);
    void hop(const MovePath& path, std::function<void()> onArrival);

private:
    void resetChess();

    GameColor color_;
    bool isOnBoard_ = false;
    Node* ring_ = nullptr;
};

}  // namespace nqhalma
