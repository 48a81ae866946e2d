// Another program, run by a test as a player or the desktop would run it: its log, its answers and its end are read
// with a limit, so that a program that hangs fails the test instead of holding it up.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How long a program is given to log what is waited for, to answer, or to end once it is told to.
inline constexpr std::chrono::seconds kPatience{60};

/// A program, without a display or a sound card unless the test's environment names them, whose standard error is read
/// as its log and whose standard output as its answers. It is killed if it is still running when this object goes, or
/// when it outlasts the patience it was given.
class Running {
public:
    using Clock = std::chrono::steady_clock;

    /// `dataHome` is its $XDG_DATA_HOME.
    Running(std::vector<std::string> words, const std::string& dataHome, Clock::duration patience = kPatience);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();

    /// Reads its log up to a line that holds `text`.
    testing::AssertionResult waitFor(std::string_view text);
    /// Gives it a line of input and reads the line that it answers. None if it ended, or was late, first.
    std::optional<std::string> answer(std::string_view line);
    /// Sends it `signal`, reads the rest of its log, and answers whether it then returned from `main` with success.
    testing::AssertionResult endsWell(int signal);
    /// Ends its input, reads the rest of its log, and answers with its status once it has ended by itself. None if it
    /// outlasted its patience, and was killed.
    std::optional<int> finish();

    /// What it has logged as errors so far.
    const std::vector<std::string>& getErrors() const { return errors_; }
    /// All that it has logged so far.
    const std::string& getLog() const { return log_.seen; }

private:
    enum class Read { Ended, Line, Late };

    /// The read end of a pipe, and what has come through it but was not yet read as lines.
    struct Pipe {
        int end = -1;
        std::string unread;
        std::string seen;
        bool isOver = false;
    };

    Read readLine(Pipe& pipe, std::string& line, Clock::time_point deadline);
    /// Reads what has come through either pipe. False if nothing came by the deadline.
    bool pump(Clock::time_point deadline);
    std::optional<int> end(int signal);

    Clock::duration patience_;
    pid_t process_ = 0;
    int input_ = -1;
    Pipe log_;
    Pipe answers_;
    std::vector<std::string> errors_;
};
