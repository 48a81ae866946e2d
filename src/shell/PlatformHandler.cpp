/*
 * Forwards the hall's requests to NqPlatformHandler, with the link or the kind of advertisement
 * taken from NqChannelData, which also decides which optional buttons appear. Paying for an
 * advertisement goes through the player record and GameLogic instead.
 */
#include "shell/PlatformHandler.h"

#include "promo/NqChannelData.h"
#include "shared/NqPlatformHandler.h"
#include "shell/BoardPlayerData.h"
#include "shell/GameLogic.h"

void PlatformHandler::rateAppInStore() {
    NqPlatformHandler::viewAppInStore();
}

void PlatformHandler::showMoreGame() {
    NqPlatformHandler::openWebUrl(NqChannelData::getInstance()->getMoreGameUrl());
}

void PlatformHandler::showExitView() {
    NqPlatformHandler::showExitView();
}

void PlatformHandler::loadInterstitial() {
    NqPlatformHandler::loadInterstitialByAdShowType(NqChannelData::getInstance()->getAdShowType());
}

bool PlatformHandler::showInterstitial() {
    return NqPlatformHandler::showInterstitialByAdShowType(NqChannelData::getInstance()->getAdShowType());
}

void PlatformHandler::receiveVideoAdsReward() {
    BoardPlayerData* player = BoardPlayerData::getInstance();
    // The order matters: the award is read before viewedAd raises the count, and the count is
    // raised before addPlayerMoney, whose save stores it together with the balance.
    const int coins = player->getAdAward();
    player->viewedAd();
    GameLogic::getInstance()->addPlayerMoney(coins);
}

bool PlatformHandler::isShowMoreGameBtn() {
    return NqChannelData::getInstance()->getIsShowMoreGameBtn();
}

bool PlatformHandler::isShowCommentBtn() {
    return NqChannelData::getInstance()->getIsShowCommentBtn();
}

bool PlatformHandler::isShowShareBtn() {
    return NqChannelData::getInstance()->getIsShowShareBtn();
}

bool PlatformHandler::isShowFreeGoldBtn() {
    return NqChannelData::getInstance()->getIsShowFreeGoldBtn();
}
