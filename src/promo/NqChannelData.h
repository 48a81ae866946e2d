// What the remote configuration says of the hall's optional buttons, and which version is under store review.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "promo/ConfigRecord.h"

// Shared by the whole application and filled by NqConfigManager::applyDocument; until a document
// has been applied, the getters answer with the defaults below.
class NqChannelData : public ConfigRecord, public engine::Singleton<NqChannelData> {
public:
    NqChannelData();

    void setDataByJsonValue(const ConfigObject& value) override;
    void setAppIsInReview(bool isInReview) override;

    const std::string& getInReviewVersion() const { return inReviewVersion_; }
    int getAdShowType() const { return adShowType_; }
    bool getIsShowLeaderboardBtn() const { return isShowLeaderboardBtn_; }
    bool getIsShowMoreGameBtn() const { return isShowMoreGameBtn_; }
    const std::string& getMoreGameUrl() const { return moreGameUrl_; }
    bool getIsShowShareBtn() const { return isShowShareBtn_; }
    bool getIsShowStoreBtn() const { return isShowStoreBtn_; }
    bool getIsShowCommentBtn() const { return isShowCommentBtn_; }
    bool getIsShowFreeGoldBtn() const { return isShowFreeGoldBtn_; }

private:
    // Compared with the installed version after each document: if none names a version, an
    // installed 1.0.0 counts as under review. An empty string matches no version.
    std::string inReviewVersion_ = "1.0.0";
    int adShowType_ = 0;
    bool isShowLeaderboardBtn_ = true;
    bool isShowMoreGameBtn_ = false;
    // Set by the constructor, so a document without a link keeps the one from Settings.
    std::string moreGameUrl_;
    bool isShowShareBtn_ = false;
    // Not read from the section, so it stays true.
    bool isShowStoreBtn_ = true;
    bool isShowCommentBtn_ = false;
    bool isShowFreeGoldBtn_ = false;
};
