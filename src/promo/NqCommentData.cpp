/*
 * Takes the comment_setting section over the defaults, member by member, so a second pass changes
 * just what it names.
 */
#include "promo/NqCommentData.h"

void NqCommentData::setDataByJsonValue(const ConfigObject& value) {
    const ConfigObject section = value["comment_setting"];
    section.read("is_comment_enable", isCommentEnable_);
    section.read("comment_base_game_count", baseGameCount_);
    section.read("comment_interval_count", commentIntervalCount_);
    section.read("comment_reward", commentReward_);
    section.read("comment_key", commentKey_);
    section.readLocalized("comment_info", commentInfo_);
}

void NqCommentData::setAppIsInReview(bool isInReview) {
    // This switch alone is enough: checkComment tests it before key and counts.
    if (isInReview) isCommentEnable_ = false;
}
