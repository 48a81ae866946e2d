// The two settings of a game against the computer. They reach the store only through `saveData`.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "games/duel/Types.h"

namespace duel {

class GameData : public engine::Object {
public:
    /// A value that is absent or damaged reads as the first choice.
    void readData();
    void saveData() const;

    GameLevel getGameLevel() const { return level_; }
    void setGameLevel(GameLevel level) { level_ = level; }
    OrderType getFirstOrder() const { return firstOrder_; }
    void setFirstOrder(OrderType order) { firstOrder_ = order; }

protected:
    struct Keys {
        std::string_view level;
        std::string_view firstOrder;
    };

    explicit GameData(const Keys& keys) : keys_(keys) {}

private:
    Keys keys_;
    GameLevel level_ = GameLevel::Primary;
    OrderType firstOrder_ = OrderType::PlayerFirst;
};

}  // namespace duel
