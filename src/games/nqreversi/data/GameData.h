// Reversi's settings. The level decides how long the computer thinks.
#pragma once

#include "engine/core/Singleton.h"
#include "games/duel/GameData.h"

namespace nqreversi {

class GameData : public duel::GameData, public engine::Singleton<GameData> {
public:
    GameData()
        : duel::GameData({.level = "reversikadsnaklwallahsklkvicnm", .firstOrder = "reversikadsnaklwalahsklkvissd"}) {}
};

}  // namespace nqreversi
