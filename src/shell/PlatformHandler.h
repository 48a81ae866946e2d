// The hall's side of the platform: calls of the Java bridge, combined with the channel record and the player record.
#pragma once

class PlatformHandler {
public:
    PlatformHandler() = delete;

    static void rateAppInStore();
    static void showMoreGame();
    static void showExitView();

    static void loadInterstitial();
    /// Whether an advertisement was shown.
    static bool showInterstitial();
    /// Pays the day's next advertisement award.
    static void receiveVideoAdsReward();

    static bool isShowMoreGameBtn();
    static bool isShowCommentBtn();
    static bool isShowShareBtn();
    static bool isShowFreeGoldBtn();
};
