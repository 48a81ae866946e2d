/*
 * Answers the calls meant for Java by comparing the method with the known ones: questions return a
 * value straight away, and commands run from a table. A dialog command returns once its prompt is
 * open; what the player chooses comes later through the prompt's answers, which may open a page,
 * copy a text or quit. Rating and sharing are reported back through HostCallbacks only after they
 * succeed.
 */
#include "host/desktop/DesktopHost.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "host/HostCallbacks.h"
#include "host/desktop/Prompt.h"
#include "host/desktop/Toast.h"
#include "promo/NqConfigManager.h"
#include "shared/JavaMethods.h"
#include "shared/Settings.h"
#include "shared/Texts.h"

namespace {

/// Addresses come from a server, and any other kind could open a file or start a program.
bool isWebAddress(const std::string& url) {
    const auto startsWith = [&url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // The unsigned parameter matters: iscntrl() is undefined for negative values, which bytes
    // above 127 would be as a signed char.
    const auto isControl = [](unsigned char character) { return std::iscntrl(character) != 0; };
    return (startsWith("http://") || startsWith("https://")) && std::none_of(url.begin(), url.end(), isControl);
}

/// The update notice and the maker's dialog advertisements come by the same call: the notice is the one with the
/// update record's words and address.
bool isUpdateNotice(const std::string& message, const std::string& url) {
    // Without a configuration there is no update record to compare with, so the dialog counts as
    // an advertisement.
    const auto* configuration = NqConfigManager::findInstance();
    if (!configuration) return false;
    const NqUpdateData& update = configuration->getUpdateData();
    return update.getIsEnableUpdate() && update.getUpdateMsg() == message && update.getUpdateUrl() == url;
}

}  // namespace

std::optional<Host::Value> DesktopHost::call(const Method& method, const Arguments& arguments) {
    if (method == java::kGetAppVersion) return Settings::getAppVersion();
    if (method == java::kGetChannelId) return Settings::getChannel();
    // Loading an interstitial does nothing below, so there is never one to show.
    if (method == java::kShowInterstitial) return false;

    // An argument is read only when its command runs, so methods with fewer arguments do not trip
    // over the indexes of others. A missing argument or one of another type throws.
    const auto text = [&arguments](std::size_t index) { return std::get<std::string>(arguments.at(index)); };
    // Capturing by reference is enough here, because the table is gone before this call returns.
    const std::pair<Method, std::function<void()>> commands[] = {
        {java::kShowToast, [&] { Toast::show(text(0)); }},
        {java::kShowExitView, [&] { showExitView(); }},
        {java::kShowCommentDialog, [&] { showCommentDialog(text(0)); }},
        {java::kShowShareDialog, [&] { showShareDialog(text(0), text(1)); }},
        {java::kShowWebDialog, [&] { showWebDialog(text(0), text(1), std::get<bool>(arguments.at(2))); }},
        {java::kSimpleShareGame, [&] { share(text(0)); }},
        {java::kOpenWebUrl, [&] { openPage(text(0)); }},
        {java::kViewAppInStore, [&] { openPage(Settings::getStoreUrl()); }},
        {java::kLoadInterstitial, [] {}},
    };
    for (const auto& [known, command] : commands) {
        if (method != known) continue;
        command();
        // A monostate means that the command was known and has no result, unlike the nullopt below
        // for an unknown method.
        return std::monostate();
    }
    return std::nullopt;
}

// Leaving is the "no" answer and staying the "yes", whose default action does nothing, so the
// prompt just closes.
void DesktopHost::showExitView() const {
    Prompt::show({.titleKey = "desktop_exit_title",
                  .emblem = "desktop_exit.png",
                  .message = localText("desktop_exit_message"),
                  .no = {"desktop_exit", desktop_.quit},
                  .yes = {"desktop_stay"}});
}

void DesktopHost::showCommentDialog(const std::string& message) const {
    // Runs when the button is pressed, long after this method has returned, so this host must
    // outlive the prompt. If the store page does not open, no rating is reported.
    const auto rate = [this] {
        if (openPage(Settings::getStoreUrl())) HostCallbacks::commentEnd();
    };
    Prompt::show({.titleKey = "desktop_rate_title",
                  .emblem = "desktop_rate.png",
                  .message = message,
                  .no = {"desktop_later"},
                  .yes = {"desktop_rate", rate}});
}

void DesktopHost::showShareDialog(const std::string& message, const std::string& url) const {
    // The joined text is stored in the lambda, since the parameters may be gone by the time the
    // button is pressed.
    const auto copy = [this, text = message + '\n' + url] {
        // The order counts: if the game does the sharing itself, nothing is copied and no end is
        // reported from here.
        if (!HostCallbacks::shareGame() && share(text)) HostCallbacks::shareEnd();
    };
    Prompt::show({.titleKey = "desktop_share_title",
                  .emblem = "desktop_share.png",
                  .message = message,
                  .no = {"desktop_later"},
                  .yes = {"desktop_copy", copy}});
}

// A forced dialog offers to quit where an ordinary one offers "later", so the player can only open
// the page or leave the game.
void DesktopHost::showWebDialog(const std::string& message, const std::string& url, bool isForced) const {
    // Only the update notice can be forced.
    const bool isUpdate = isForced || isUpdateNotice(message, url);
    Prompt::show({.titleKey = isUpdate ? "desktop_update_title" : "desktop_web_title",
                  .emblem = isUpdate ? "desktop_update.png" : "desktop_web.png",
                  .message = message,
                  .no = isForced ? Prompt::Answer{"desktop_exit", desktop_.quit} : Prompt::Answer{"desktop_later"},
                  .yes = {"desktop_open", [this, url] { openPage(url); }},
                  .isForced = isForced});
}

// An address that fails the check never reaches the browser, and is then handled just like a
// browser that fails to open.
bool DesktopHost::openPage(const std::string& url) const {
    if (isWebAddress(url) && desktop_.openInBrowser(url)) return true;
    engine::logWarning("cannot open {:?} as a web page", url);
    Toast::show(localText("desktop_open_failed"));
    return false;
}

bool DesktopHost::share(const std::string& text) const {
    const bool isCopied = desktop_.copyToClipboard(text);
    Toast::show(localText(isCopied ? "desktop_copied" : "desktop_copy_failed"));
    return isCopied;
}
