/*
 * Once all pictures are found, the answer is kept and the files are not checked again.
 */
#include "promo/PictureAd.h"

#include <algorithm>

#include "promo/NqConfigUtils.h"

bool PictureAd::checkReadyStatus() {
    if (isAdReady_) return false;
    isAdReady_ = std::ranges::all_of(getImgUrls(), NqConfigUtils::isImgDownloaded);
    return isAdReady_;
}
