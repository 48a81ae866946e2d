// Gomoku's settings. The level is kept and shown, but the computer plays the same at each.
#pragma once

#include "engine/core/Singleton.h"
#include "games/duel/GameData.h"

namespace nqgomoku {

class GameData : public duel::GameData, public engine::Singleton<GameData> {
public:
    GameData() : duel::GameData({.level = "brbhxbrxxuhldefqlbysjhiglz", .firstOrder = "ipdltwxmcciamwscptgnystzkq"}) {}
};

}  // namespace nqgomoku
