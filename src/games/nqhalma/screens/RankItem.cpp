/*
 * Lays out one result row from a finished seat's data. The finishing order names the medal's
 * frame, so order 2 shows "rank_2.png", and a seat without an order must not get a row.
 */
#include "games/nqhalma/screens/RankItem.h"

#include <fmt/core.h>

#include "games/nqhalma/screens/Resources.h"
#include "shared/Layout.h"
#include "shared/Texts.h"

namespace nqhalma {

RankItem::RankItem(engine::Size size, int seat, const PlayerData& player) {
    constexpr engine::TextStyle kStyle{.font = kFont, .size = 40, .outline = {{195, 57, 30}, 4}};
    setContentSize(size);
    place(this, sprite(fmt::format("rank_{}.png", player.completeOrder)), {0.18f, 0.5f});
    place(this, localSprite(seatFrame(seat, player.playerType)), {0.48f, 0.5f})->setScale(0.71f);
    place(this, label(formatText("player_step", player.completeStep), kStyle), {0.8f, 0.5f});
}

}  // namespace nqhalma
