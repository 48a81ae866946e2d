// The warnings that a test expects to be logged.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Keeps the warnings that are logged while it exists, on any thread.
class Warnings {
public:
    Warnings();
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings();

    /// Those since the last call.
    std::vector<std::string> take();

private:
    engine::LogSink inner_;
    std::mutex mutex_;
    std::vector<std::string> texts_;
};
