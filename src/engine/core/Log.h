// The log. An error means that something is broken (a resource, the store, the code), and fails any test that does not
// expect it; a warning is trouble that a sound installation meets too, such as a server that does not answer.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends the log to `sink` and returns the sink it replaces. Without one, warnings and errors go to standard error,
/// and debug lines too where KORVELLO_DEBUG is set.
LogSink setLogSink(LogSink sink);

/// Safe on any thread.
void writeLog(LogLevel level, const std::string& text);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
