// The newest version of the application, and the notice that older ones show.
#pragma once

#include <string>

#include "promo/ConfigRecord.h"

// Keeps the update settings for whoever shows the notice. Both switches start as false and only
// setDataByJsonValue can turn them on, while setAppIsInReview can only turn them off, so it takes
// effect only if called after the reading. The version is kept as text and is not compared here.
class NqUpdateData : public ConfigRecord {
public:
    void setDataByJsonValue(const ConfigObject& value) override;
    void setAppIsInReview(bool isInReview) override;

    bool getIsEnableUpdate() const { return isEnableUpdate_; }
    bool getIsForceUpdate() const { return isForceUpdate_; }
    const std::string& getUpdateVersion() const { return updateVersion_; }
    const std::string& getUpdateMsg() const { return updateMsg_; }
    const std::string& getUpdateUrl() const { return updateUrl_; }

private:
    bool isEnableUpdate_ = false;
    bool isForceUpdate_ = false;
    std::string updateVersion_ = "1.0.0";
    std::string updateMsg_ = "nil";
    std::string updateUrl_;
};
