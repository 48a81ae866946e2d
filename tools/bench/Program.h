// A program of the build, running beside the benchmark without a display or a sound card, and ended with this object.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>

class Program {
public:
    /// `dataHome` is its $XDG_DATA_HOME.
    Program(const std::string& name, const std::string& dataHome, const std::string& argument = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Waits for a line of its log that holds `text`, and returns the rest of that line. Nothing if it ends first.
    std::optional<std::string> waitFor(std::string_view text);

    double getResidentMebibytes() const;
    /// Of all its threads.
    double getCpuSeconds() const;

private:
    pid_t process_ = 0;
    std::FILE* log_ = nullptr;
};
