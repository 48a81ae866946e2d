// The command language of korvello-drive: a line in, a line of JSON out.
#pragma once

#include <mutex>
#include <string>

#include "drive/Harness.h"
#include "drive/Monkey.h"
#include "engine/core/Log.h"

class Driver {
public:
    explicit Driver(const engine::Runtime::Settings& settings);

    /// Runs one command, and answers with what has happened since the last answer.
    std::string answer(const std::string& line);
    /// Ends the program. False if any command failed or any error was logged.
    bool finish();
    /// The program that it works, for a test that takes steps of its own between commands.
    Harness& getHarness() { return harness_; }

private:
    /// Collects the logged errors for as long as it lives.
    class ErrorLog {
    public:
        ErrorLog();
        ~ErrorLog() { engine::setLogSink(std::move(previousSink_)); }

        std::vector<std::string> take();

    private:
        std::mutex mutex_;
        std::vector<std::string> errors_;
        engine::LogSink previousSink_;
    };

    /// Throws std::runtime_error if it cannot be done.
    void run(const std::string& command, const std::string& argument);
    engine::Vec2 locate(const std::string& pointOrName) const;

    ErrorLog log_;
    Harness harness_;
    Monkey monkey_;
    bool hasFailed_ = false;
};
