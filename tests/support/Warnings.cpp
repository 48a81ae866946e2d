/*
 * Puts a sink before the engine's log that copies warnings under a lock and passes every message
 * on to the sink that `setLogSink` returned, which the destructor puts back.
 */
#include "support/Warnings.h"

#include <utility>

Warnings::Warnings() {
    inner_ = engine::setLogSink([this](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Warning) {
            const std::lock_guard lock(mutex_);
            texts_.push_back(text);
        }
        inner_(level, text);
    });
}

Warnings::~Warnings() {
    engine::setLogSink(inner_);
}

std::vector<std::string> Warnings::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(texts_, {});
}
