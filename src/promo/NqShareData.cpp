/*
 * Fills the invitation's settings from the "share_setting" section and withdraws the invitation
 * during a review.
 */
#include "promo/NqShareData.h"

void NqShareData::setDataByJsonValue(const ConfigObject& value) {
    const ConfigObject section = value["share_setting"];
    section.read("is_share_enable", isShareEnable_);
    section.read("share_reward_count", shareRewardCount_);
    section.read("share_base_game_count", shareBaseGameCount_);
    section.read("share_interval_game_count", shareIntervalCount_);
    section.read("share_key", shareKey_);
    section.readLocalized("share_info", shareInfo_);
    section.read("share_url", shareUrl_);
}

// This only ever clears the flag, so it has to follow setDataByJsonValue, which may set it again.
void NqShareData::setAppIsInReview(bool isInReview) {
    if (isInReview) isShareEnable_ = false;
}
