/*
 * Hands each line to the sink or, without one, to standard error. One mutex covers both replacing
 * the sink and calling it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
};

/// Never destroyed: another thread may still write while the process ends.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

void writeToStandardError(LogLevel level, const std::string& text) {
    if (level == LogLevel::Debug && !std::getenv("KORVELLO_DEBUG")) return;
    // Indexed by the level, so it follows the order of `LogLevel`.
    static constexpr const char* kLevelNames[] = {"debug", "warning", "error"};
    std::fprintf(stderr, "korvello: %s: %s\n", kLevelNames[static_cast<int>(level)], text.c_str());
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

void writeLog(LogLevel level, const std::string& text) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    if (log.sink) {
        // The lock is held during the call and is not recursive, so a sink must not log or replace
        // the sink.
        log.sink(level, text);
    } else {
        writeToStandardError(level, text);
    }
}

}  // namespace engine
