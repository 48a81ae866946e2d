/*
 * Gathers logged errors in one list behind a mutex, since threads may log while a test reads.
 */
#include "support/LoggedErrors.h"

#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace {

std::mutex mutex;
std::vector<std::string> errors;

}  // namespace

void collectLoggedErrors() {
    engine::setLogSink([](engine::LogLevel level, const std::string& text) {
        const std::lock_guard lock(mutex);
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
}

std::vector<std::string> takeLoggedErrors() {
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

bool tookErrorAbout(std::string_view text) {
    const std::lock_guard lock(mutex);
    // Removes only the matches; errors on other matters stay in the list for a later call.
    return std::erase_if(errors, [text](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}
