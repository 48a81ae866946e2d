// What differs from one distribution to the next. Each is the environment variable named here if that is set, and
// otherwise the CMake variable of the same name.
#pragma once

#include <string>

class Settings {
public:
    Settings() = delete;

    /// KORVELLO_CONFIG_SERVER, such as "https://host". Empty by default: nothing is fetched.
    static std::string getConfigServer();
    /// KORVELLO_SHARE_URL
    static std::string getShareUrl();
    /// KORVELLO_MORE_GAMES_URL
    static std::string getMoreGamesUrl();
    /// KORVELLO_STORE_URL
    static std::string getStoreUrl();
    /// KORVELLO_CHANNEL
    static std::string getChannel();
    /// KORVELLO_APP_VERSION; the project's version by default.
    static std::string getAppVersion();
};
