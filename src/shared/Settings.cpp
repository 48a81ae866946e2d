/*
 * Looks each setting up in the environment at every call, and falls back on a macro fixed when the
 * program was built.
 */
#include "shared/Settings.h"

#include <cstdlib>

namespace {

std::string setting(const char* variable, const char* builtIn) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty still counts as set, so it can blank out a built-in value.
    return value ? value : builtIn;
}

}  // namespace

std::string Settings::getConfigServer() {
    return setting("KORVELLO_CONFIG_SERVER", KORVELLO_CONFIG_SERVER);
}

std::string Settings::getShareUrl() {
    return setting("KORVELLO_SHARE_URL", KORVELLO_SHARE_URL);
}

std::string Settings::getMoreGamesUrl() {
    return setting("KORVELLO_MORE_GAMES_URL", KORVELLO_MORE_GAMES_URL);
}

std::string Settings::getStoreUrl() {
    return setting("KORVELLO_STORE_URL", KORVELLO_STORE_URL);
}

std::string Settings::getChannel() {
    return setting("KORVELLO_CHANNEL", KORVELLO_CHANNEL);
}

std::string Settings::getAppVersion() {
    return setting("KORVELLO_APP_VERSION", KORVELLO_APP_VERSION);
}
