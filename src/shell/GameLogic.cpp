/*
 * Turns the end of a game and the payment of coins into calls on the promotion, player and
 * platform classes.
 */
#include "shell/GameLogic.h"

#include "engine/core/Utf8.h"
#include "promo/NqConfigManager.h"
#include "shared/NqPlatformHandler.h"
#include "shared/Texts.h"
#include "shell/BoardPlayerData.h"
#include "shell/PlatformHandler.h"

namespace {

constexpr std::size_t kLongestToast = 63;  // bytes

}  // namespace

void GameLogic::gameOverHandler() {
    NqConfigManager::getInstance()->gameOverAndCheck();
    if (BoardPlayerData::getInstance()->getIsNeedAd()) PlatformHandler::showInterstitial();
}

void GameLogic::addPlayerMoney(int coins) {
    BoardPlayerData* player = BoardPlayerData::getInstance();
    player->addMoney(coins);
    // Saving also tells the data observers, so the coin display follows without a call here.
    player->saveBoardPlayerData();

    // 63 bytes hold, for instance, 21 characters of three bytes each.
    const std::string toast = formatText("add_money_info", coins);
    NqPlatformHandler::showToast(std::string(engine::truncateUtf8(toast, kLongestToast)));
}
