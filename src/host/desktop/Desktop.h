// What the desktop host needs of the computer that it runs on. By default each does nothing and reports success.
#pragma once

#include <functional>
#include <string>

struct Desktop {
    std::function<bool(const std::string& url)> openInBrowser = [](const std::string&) { return true; };
    std::function<bool(const std::string& text)> copyToClipboard = [](const std::string&) { return true; };
    std::function<void()> quit = [] {};

    static Desktop real();
};
