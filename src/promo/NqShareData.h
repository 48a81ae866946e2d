// When the player is invited to share the application, with which words and address and for how many coins.
#pragma once

#include <string>

#include "promo/ConfigRecord.h"

class NqShareData : public ConfigRecord {
public:
    void setDataByJsonValue(const ConfigObject& value) override;
    void setAppIsInReview(bool isInReview) override;

    bool getIsShareEnable() const { return isShareEnable_; }
    int getShareRewardCount() const { return shareRewardCount_; }
    int getShareBaseGameCount() const { return shareBaseGameCount_; }
    int getShareIntervalCount() const { return shareIntervalCount_; }
    const std::string& getShareKey() const { return shareKey_; }
    const std::string& getShareInfo() const { return shareInfo_; }
    const std::string& getShareUrl() const { return shareUrl_; }

private:
    bool isShareEnable_ = false;
    int shareRewardCount_ = 0;
    int shareBaseGameCount_ = 100;
    int shareIntervalCount_ = 100;
    std::string shareKey_ = "1000";
    std::string shareInfo_ = "nil";
    std::string shareUrl_;
};
