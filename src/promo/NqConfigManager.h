// Fetches the remote configuration once a run, applies it and downloads the pictures that it names; counts starts and
// finished games, and decides by them when to invite the player to rate or to share. See docs/configuration.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/io/HttpClient.h"
#include "promo/NqCommentData.h"
#include "promo/NqShareData.h"
#include "promo/NqUpdateData.h"

inline constexpr const char* data_last_comment_key = "nqkeycomment160906";
inline constexpr const char* data_last_share_key = "nqkeyshare160906";
inline constexpr const char* data_game_count_key = "nqgamecdkaljfa160907";

class NqConfigManager : public engine::Singleton<NqConfigManager> {
public:
    /// Is handed the coins to pay.
    using RewardCallback = std::function<void(int)>;

    /// Counts this start of the application.
    NqConfigManager();

    /// Requests the document, unless the address is the one held already (at first, none) or a request is under way.
    void initWithConfigUrl(const std::string& url);
    /// The root, then the channel's own object, then the rules for review and for "google". Requests nothing, and
    /// changes nothing if the text is not JSON; answers whether it was.
    bool applyDocument(const std::string& text);

    void setExtraRewardCallback(RewardCallback callback) { extraRewardCallback_ = std::move(callback); }

    /// Counts a finished game, and answers whether a rating or share prompt fell due.
    bool gameOverAndCheck();
    /// Shows the update notice if there is a newer version, and answers whether it did.
    bool checkUpgrade() const;

    // What the host reports and asks.
    void commentEnd();
    void shareEnd(bool success);
    /// Whether the game does the sharing itself; it always leaves that to the host.
    bool shareGame() const { return false; }
    bool getIsInReview() const { return isInReview_; }

    const NqCommentData& getCommentData() const { return commentData_; }
    const NqShareData& getShareData() const { return shareData_; }
    const NqUpdateData& getUpdateData() const { return updateData_; }
    const std::string& getConfigUrl() const { return configUrl_; }
    int getGameCount() const { return gameCount_; }

private:
    using Response = engine::HttpClient::Response;

    void readData();
    void writeData() const;
    void saveData() const;
    void addGameCount();

    void onLoadConfigFileCallback(const Response& response);
    void downloadImg(const std::string& url);
    void onDownloadImgCallback(const std::string& url, const Response& response);

    bool checkComment() const;
    bool checkShare() const;
    void payReward(int coins) const;

    bool isInReview_ = false;
    NqCommentData commentData_;
    NqShareData shareData_;
    NqUpdateData updateData_;
    std::string configUrl_;
    int gameCount_ = 0;
    RewardCallback extraRewardCallback_;
    std::string lastCommentKey_;
    std::string lastShareKey_;
    bool isLoading_ = false;
    std::vector<std::string> downloadingUrls_;
};
