#include "promo/NqConfigManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "promo/NqBtnAdManager.h"
#include "promo/NqChannelData.h"
#include "promo/NqConfigUtils.h"
#include "promo/NqDialogAdManager.h"
#include "promo/NqInterstitialManager.h"
#include "shared/NqPlatformHandler.h"

namespace {

constexpr std::chrono::seconds kConnectTimeout{15};
constexpr const char* kNoKey = "nil";
constexpr const char* kChannelWithoutPrompts = "google";

void request(const std::string& url, engine::HttpClient::Callback callback, engine::HttpClient::Refine refine = {}) {
    auto* client = engine::HttpClient::getInstance();
    client->setConnectTimeout(kConnectTimeout);
    client->get(url, std::move(callback), std::move(refine));
}

/// A file that a poster names too is drawn as large as the poster.
NqConfigUtils::PictureBound boundFor(const std::string& url) {
    const std::string name = NqConfigUtils::parseFileNameFromUrl(url);
    for (const auto& poster : NqInterstitialManager::getInstance()->getAllAdImgUrl()) {
        if (NqConfigUtils::parseFileNameFromUrl(poster) == name) return NqConfigUtils::kPosterBound;
    }
    return NqConfigUtils::kButtonBound;
}

/// On the client's thread, which has the time to decode it: none unless it is a picture, and then shrunk to the largest
/// size at which it is drawn, so that every later run loads it at once. What is refused is fetched again at the next
/// start, and says why: where memory runs short, the client does.
engine::HttpClient::Response keepable(const std::string& url, NqConfigUtils::PictureBound bound,
                                      std::string_view body) {
    if (body.empty()) {
        engine::logWarning("{} is empty, and is not kept", url);
        return std::nullopt;
    }
    auto picture = engine::Bitmap::fitInto(body, bound.width, bound.height);
    if (picture) return picture;
    if (const auto size = engine::Bitmap::claimedSize(body);
        size && std::max(size->width, size->height) > engine::Bitmap::kMaxSide) {
        engine::logWarning("{} is too large a picture, {} by {}, and is not kept", url, size->width, size->height);
    } else {
        // Such as a network's sign-in page, or a picture cut short: kept, it would count as the picture in every
        // later run.
        engine::logWarning("{} is no picture, and is not kept", url);
    }
    return std::nullopt;
}

/// At the base and at every interval from it, before it as well as after. In 64 bits, since a document may name any
/// integers at all.
bool isDue(std::int64_t count, std::int64_t base, std::int64_t interval) {
    return interval == 0 ? count == base : (count - base) % interval == 0;
}

int compareWithInstalled(const std::string& version) {
    return NqConfigUtils::compareVersions(version, NqPlatformHandler::getAppVersion());
}

}  // namespace

NqConfigManager::NqConfigManager() {
    readData();
    addGameCount();
}

void NqConfigManager::readData() {
    const auto* store = engine::Store::getInstance();
    lastCommentKey_ = store->getString(data_last_comment_key, kNoKey);
    lastShareKey_ = store->getString(data_last_share_key, kNoKey);
    gameCount_ = store->getInt(data_game_count_key);
}

void NqConfigManager::writeData() const {
    auto* store = engine::Store::getInstance();
    store->setString(data_last_comment_key, lastCommentKey_);
    store->setString(data_last_share_key, lastShareKey_);
    store->setInt(data_game_count_key, gameCount_);
}

void NqConfigManager::saveData() const {
    writeData();
    engine::Store::getInstance()->flush();
}

void NqConfigManager::addGameCount() {
    if (gameCount_ < std::numeric_limits<int>::max()) ++gameCount_;
    saveData();
}

void NqConfigManager::initWithConfigUrl(const std::string& url) {
    if (url == configUrl_) return;
    configUrl_ = url;
    if (isLoading_) return;
    isLoading_ = true;
    request(url, [this](const Response& response) { onLoadConfigFileCallback(response); });
}

void NqConfigManager::onLoadConfigFileCallback(const Response& response) {
    isLoading_ = false;
    if (!response || !applyDocument(*response)) return;

    // No write of this run has begun yet, so a draft there was cut off by a kill, or is another running copy's.
    engine::Files::removeDrafts(NqConfigUtils::getImgFolder());
    for (const auto& url : NqBtnAdManager::getInstance()->getAllAdImgUrl()) downloadImg(url);
    for (const auto& url : NqInterstitialManager::getInstance()->getAllAdImgUrl()) downloadImg(url);
    // Pictures kept from an earlier run show at once.
    NqBtnAdManager::getInstance()->checkAdReadyStatus();
}

bool NqConfigManager::applyDocument(const std::string& text) {
    const auto root = ConfigObject::parse(text);
    if (!root) return false;

    const std::string channelId = NqPlatformHandler::getChannelId();
    auto* channelData = NqChannelData::getInstance();
    const auto records = std::to_array<ConfigRecord*>({&commentData_, &shareData_, &updateData_, channelData,
                                                       NqDialogAdManager::getInstance(), NqBtnAdManager::getInstance(),
                                                       NqInterstitialManager::getInstance()});
    for (const ConfigObject& value : {*root, (*root)[channelId]}) {
        for (auto* record : records) record->setDataByJsonValue(value);
    }

    if (compareWithInstalled(channelData->getInReviewVersion()) == 0) {
        isInReview_ = true;
        for (auto* record : records) record->setAppIsInReview(true);
    }
    if (channelId == kChannelWithoutPrompts) {
        commentData_.setAppIsInReview(true);
        shareData_.setAppIsInReview(true);
        channelData->setAppIsInReview(true);
    }
    return true;
}

void NqConfigManager::downloadImg(const std::string& url) {
    if (url.empty()) return;
    if (NqConfigUtils::isImgDownloaded(url)) {
        engine::logDebug("图片已经下载完成：{}", url);
        return;
    }
    for (const auto& downloading : downloadingUrls_) {
        engine::logDebug("正在下载中的图片-----{}", downloading);
        if (downloading == url) return;
    }
    engine::logDebug("下载图片------>{}", url);
    request(
        url, [this, url](const Response& response) { onDownloadImgCallback(url, response); },
        [url, bound = boundFor(url)](const std::string& body) { return keepable(url, bound, body); });
    downloadingUrls_.push_back(url);
}

void NqConfigManager::onDownloadImgCallback(const std::string& url, const Response& response) {
    std::erase(downloadingUrls_, url);
    const auto path = NqConfigUtils::getImgPath(url);
    // What is answered is a picture, checked on the way.
    if (!response || !path) return;
    if (engine::Files::createFolder(NqConfigUtils::getImgFolder()) &&
        engine::Files::writeAtomically(*path, *response)) {
        NqBtnAdManager::getInstance()->checkAdReadyStatus();
    }
}

bool NqConfigManager::gameOverAndCheck() {
    addGameCount();
    return checkComment() || checkShare();
}

bool NqConfigManager::checkComment() const {
    if (!commentData_.getIsCommentEnable() || lastCommentKey_ == commentData_.getCommentKey()) return false;
    if (!isDue(gameCount_, commentData_.getBaseGameCount(), commentData_.getCommentIntervalCount())) return false;
    NqPlatformHandler::showCommentDialog(commentData_.getCommentInfo());
    return true;
}

bool NqConfigManager::checkShare() const {
    if (!shareData_.getIsShareEnable() || lastShareKey_ == shareData_.getShareKey()) return false;
    if (!isDue(gameCount_, shareData_.getShareBaseGameCount(), shareData_.getShareIntervalCount())) return false;
    NqPlatformHandler::showShareDialog(shareData_.getShareInfo(), shareData_.getShareUrl());
    return true;
}

void NqConfigManager::payReward(int coins) const {
    // Paying flushes the store. The campaign's key goes with the coins, or a kill in between would offer them again.
    writeData();
    if (extraRewardCallback_) extraRewardCallback_(coins);
}

void NqConfigManager::commentEnd() {
    lastCommentKey_ = commentData_.getCommentKey();
    payReward(commentData_.getCommentReward());
    saveData();
}

void NqConfigManager::shareEnd(bool success) {
    lastShareKey_ = shareData_.getShareKey();
    if (success) payReward(shareData_.getShareRewardCount());
    saveData();
}

bool NqConfigManager::checkUpgrade() const {
    if (!updateData_.getIsEnableUpdate() || compareWithInstalled(updateData_.getUpdateVersion()) <= 0) return false;
    NqPlatformHandler::showWebDialog(updateData_.getUpdateMsg(), updateData_.getUpdateUrl(),
                                     updateData_.getIsForceUpdate());
    return true;
}
