// Stands in for the Java side at a desktop: its toasts and dialogs are drawn in the window, pages open in the browser,
// and sharing copies to the clipboard. It has no advertisement network.
#pragma once

#include "host/desktop/Desktop.h"
#include "shared/Host.h"

class DesktopHost : public Host {
public:
    explicit DesktopHost(Desktop desktop) : desktop_(std::move(desktop)) {}

    std::optional<Value> call(const Method& method, const Arguments& arguments) override;

private:
    void showExitView() const;
    void showCommentDialog(const std::string& message) const;
    void showShareDialog(const std::string& message, const std::string& url) const;
    void showWebDialog(const std::string& message, const std::string& url, bool isForced) const;

    // These tell the player when they fail, and answer whether they succeeded.
    bool openPage(const std::string& url) const;
    bool share(const std::string& text) const;

    Desktop desktop_;
};
