/*
 * Hands the advertisement whose turn it is to the host's web dialog, then moves the turn on.
 */
#include "promo/NqDialogAdManager.h"

#include "shared/NqPlatformHandler.h"

bool NqDialogAdManager::showNqDialogAd() {
    if (!mayShow()) return false;

    const int index = getIndexAfter(0);
    NqPlatformHandler::showWebDialog(adList_[index].getAdMsg(), adList_[index].getAdUrl(), false);
    countShowing(index);
    return true;
}
