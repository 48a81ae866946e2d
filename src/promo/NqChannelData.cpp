/*
 * Reads the channel_setting section over the defaults. NqConfigManager passes the root first and
 * the channel's object second, so the channel's members win.
 */
#include "promo/NqChannelData.h"

#include "shared/Settings.h"

NqChannelData::NqChannelData() : moreGameUrl_(Settings::getMoreGamesUrl()) {}

void NqChannelData::setDataByJsonValue(const ConfigObject& value) {
    const ConfigObject section = value["channel_setting"];
    section.read("in_review_version", inReviewVersion_);
    section.read("ad_show_type", adShowType_);
    section.read("is_show_leaderboard_btn", isShowLeaderboardBtn_);
    section.read("is_show_more_game_btn", isShowMoreGameBtn_);
    section.read("more_game_url", moreGameUrl_);
    section.read("is_show_share_btn", isShowShareBtn_);
    section.read("is_show_comment_btn", isShowCommentBtn_);
    section.read("is_show_free_gold_btn", isShowFreeGoldBtn_);
}

// Has to come after the last setDataByJsonValue, which could otherwise switch these two buttons on
// again.
void NqChannelData::setAppIsInReview(bool isInReview) {
    if (!isInReview) return;
    isShowShareBtn_ = false;
    isShowMoreGameBtn_ = false;
}
