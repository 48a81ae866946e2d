// When the player is invited to rate the application, in which words and for how many coins.
#pragma once

#include <string>

#include "promo/ConfigRecord.h"

class NqCommentData : public ConfigRecord {
public:
    void setDataByJsonValue(const ConfigObject& value) override;
    void setAppIsInReview(bool isInReview) override;

    bool getIsCommentEnable() const { return isCommentEnable_; }
    int getBaseGameCount() const { return baseGameCount_; }
    int getCommentIntervalCount() const { return commentIntervalCount_; }
    int getCommentReward() const { return commentReward_; }
    const std::string& getCommentKey() const { return commentKey_; }
    const std::string& getCommentInfo() const { return commentInfo_; }

private:
    bool isCommentEnable_ = false;
    int baseGameCount_ = 100;
    int commentIntervalCount_ = 100;
    int commentReward_ = 0;
    std::string commentKey_ = "null";
    std::string commentInfo_ = "null";
};
