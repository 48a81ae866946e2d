// The Java bridge: all that the program asks of the platform. Where there is no host, or the host lacks the method, a
// call does nothing and gives its fall-back.
#pragma once

#include <string>

class NqPlatformHandler {
public:
    NqPlatformHandler() = delete;

    /// Falls back on "1.0.0".
    static std::string getAppVersion();
    /// Falls back on "marlwick".
    static std::string getChannelId();

    static void showToast(const std::string& text);
    static void openWebUrl(const std::string& url);
    /// A message with a link. The player cannot go back to the game from a forced one.
    static void showWebDialog(const std::string& message, const std::string& url, bool isForced);
    static void viewAppInStore();
    static void showExitView();

    // These three do nothing if a text is empty.
    static void showCommentDialog(const std::string& text);
    static void showShareDialog(const std::string& text, const std::string& url);
    static void simpleShareGame(const std::string& text);

    static void loadInterstitialByAdShowType(int showType);
    /// Whether an advertisement was shown.
    static bool showInterstitialByAdShowType(int showType);
};
