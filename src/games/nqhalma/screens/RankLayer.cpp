/*
 * Shows the finished game from its own copy of the record, so a restart of the board cannot change
 * the list. Both ways out close the result: one restarts the board, the other replaces the scene.
 */
#include "games/nqhalma/screens/RankLayer.h"

#include "games/nqhalma/screens/GameLayer.h"
#include "games/nqhalma/screens/RankItem.h"
#include "shared/Layout.h"
#include "shared/NqSoundEngine.h"
#include "shell/HallScene.h"

using namespace engine;

namespace nqhalma {

bool RankLayer::init() {
    if (!HalmaDialog::init()) return false;

    auto* panel = addPanel(kPanel);
    addRows(place(panel, sprite(kInnerPanel)));
    place(panel, localSprite("title_rank.png"), {0.5f, 0.92f});
    addTextButton(panel, "backto_menu", {0.28f, 0.085f}, onHome);
    addTextButton(panel, "restart_game", {0.72f, 0.085f}, [this] { onRestart(); });

    NqSoundEngine::playGameEffect("res/halma/sound/effect_rank.m4a");
    return true;
}

void RankLayer::addRows(Node* list) const {
    const Size room = list->getContentSize();
    // The height is shared among all seats, present or not, so three finishers fill the top half
    // of a list for six.
    const Size rowSize{room.width, room.height / kSeatCount};
    float y = room.height;
    for (int order = 1; order <= kSeatCount; ++order) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const PlayerData& player = game_.seats[seat];
            // Seats that are present but have no finishing order never match and get no row.
            if (!player.isPresent() || player.completeOrder != order) continue;
            y -= rowSize.height;
            list->addChild(create<RankItem>(rowSize, seat, player))->setPosition({0, y});
        }
    }
}

void RankLayer::restart() {
    GameLayer::getInstance()->restartGame();
    removeFromParent();
}

void RankLayer::onRestart() {
    playButtonSound();
    restart();
}

void RankLayer::onHome() {
    playButtonSound();
    // Nothing is saved here, since the board cleared the stored game when it ended.
    replaceScene(create<HallScene>());
}

}  // namespace nqhalma
