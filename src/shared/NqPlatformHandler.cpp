/*
 * Forwards requests to the installed host and turns its optional answers into plain values. Every
 * method goes through call(), which copes with there being no host; the getters and
 * showInterstitialByAdShowType() then pass the answer on to resultOr(). The other methods drop it,
 * so their callers cannot tell whether the request was carried out.
 */
#include "shared/NqPlatformHandler.h"

#include "shared/JavaMethods.h"

namespace {

constexpr const char* kFallbackVersion = "1.0.0";
constexpr const char* kFallbackChannel = "marlwick";

std::optional<Host::Value> call(const Host::Method& method, const Host::Arguments& arguments = {}) {
    Host* host = Host::getInstalled();
    return host ? host->call(method, arguments) : std::nullopt;
}

// Gives the fall-back if there is no result and also if the result holds another type than T, as
// get_if then returns null rather than throwing.
template <class T>
T resultOr(const std::optional<Host::Value>& result, T fallback) {
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : fallback;
}

}  // namespace

std::string NqPlatformHandler::getAppVersion() {
    const auto result = call(java::kGetAppVersion);
    // The fall-back version stands for no answer at all; an answer that is not a string gives the
    // empty text.
    return result ? resultOr(result, std::string()) : kFallbackVersion;
}

std::string NqPlatformHandler::getChannelId() {
    return resultOr<std::string>(call(java::kGetChannelId), kFallbackChannel);
}

void NqPlatformHandler::showToast(const std::string& text) {
    call(java::kShowToast, {text});
}

void NqPlatformHandler::openWebUrl(const std::string& url) {
    call(java::kOpenWebUrl, {url});
}

void NqPlatformHandler::showWebDialog(const std::string& message, const std::string& url, bool isForced) {
    call(java::kShowWebDialog, {message, url, isForced});
}

void NqPlatformHandler::viewAppInStore() {
    call(java::kViewAppInStore);
}

void NqPlatformHandler::showExitView() {
    call(java::kShowExitView);
}

void NqPlatformHandler::showCommentDialog(const std::string& text) {
    if (!text.empty()) call(java::kShowCommentDialog, {text});
}

void NqPlatformHandler::showShareDialog(const std::string& text, const std::string& url) {
    if (!text.empty() && !url.empty()) call(java::kShowShareDialog, {text, url});
}

void NqPlatformHandler::simpleShareGame(const std::string& text) {
    if (!text.empty()) call(java::kSimpleShareGame, {text});
}

void NqPlatformHandler::loadInterstitialByAdShowType(int showType) {
    call(java::kLoadInterstitial, {showType});
}

bool NqPlatformHandler::showInterstitialByAdShowType(int showType) {
    // No host, no answer and an answer that is not a bool all count as nothing shown.
    return resultOr(call(java::kShowInterstitial, {showType}), false);
}
