// One row of the result list: a seat's medal, its picture, and the rounds that it took.
#pragma once

#include "engine/scene/Node.h"
#include "games/nqhalma/rules/GameRecord.h"

namespace nqhalma {

class RankItem : public engine::Node {
public:
    RankItem(engine::Size size, int seat, const PlayerData& player);
};

}  // namespace nqhalma
