/*
 * Starts a program with its three standard streams on pipes and talks to it under deadlines. Lines
 * are taken from the log or the answers by one reader, which fills its buffers from both pipes
 * whenever it runs out. Each wait turns the patience into one fixed point in time, so a talkative
 * program cannot stretch it. Lines are used up as they are read, so a later wait sees only what
 * follows the earlier match. Every way of ending goes through one method, which gives the status
 * out once.
 */
#include "support/Running.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <utility>

namespace {

constexpr std::string_view kError = "korvello: error: ";

// The result points into `texts`, which must outlive it and stay unchanged. The null at the end is
// how `posix_spawn` finds the end of both lists.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

double seconds(Running::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

Running::Running(std::vector<std::string> words, const std::string& dataHome, Clock::duration patience)
    : patience_(patience) {
    // A program that has ended may still be written to; that is told by the answer, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // The first of a name is the one that counts, so these come before the test's own.
    std::vector<std::string> variables{"XDG_DATA_HOME=" + dataHome, "KORVELLO_DEBUG=1", "SDL_VIDEODRIVER=offscreen",
                                       "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    int log[2];
    int answers[2];
    int input[2];
    // The child keeps only the copies that `adddup2` makes, since those lose the close-on-exec
    // flag. If it inherited the write end of `input` too, it would never see its own input end.
    if (pipe2(log, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0 || pipe2(input, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    // The first word is used as a path, without a search of PATH, so `words` must not be empty.
    // Failure comes back as the return value and not in `errno`.
    const int error = posix_spawn(&process_, words.front().c_str(), &actions, nullptr, pointers(words).data(),
                                  pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // These ends belong to the child. While this process held a write end open, reading that pipe
    // would never report its end.
    for (const int unused : {log[1], answers[1], input[0]}) close(unused);
    if (error != 0) process_ = 0;
    log_.end = log[0];
    answers_.end = answers[0];
    input_ = input[1];
}

Running::~Running() {
    // Does nothing if the program's end was already collected. The pipes are closed afterwards
    // because `end` still reads from them.
    end(SIGKILL);
    for (const int end : {log_.end, answers_.end, input_}) {
        if (end >= 0) close(end);
    }
}

testing::AssertionResult Running::waitFor(std::string_view text) {
    const Clock::time_point deadline = Clock::now() + patience_;
    for (std::string line;;) {
        const Read read = readLine(log_, line, deadline);
        if (read == Read::Ended) return testing::AssertionFailure() << "it ended before it logged \"" << text << '"';
        if (read == Read::Late) {
            return testing::AssertionFailure()
                   << "it did not log \"" << text << "\" within " << seconds(patience_) << " s";
        }
        if (line.find(text) != std::string::npos) return testing::AssertionSuccess();
    }
}

std::optional<std::string> Running::answer(std::string_view line) {
    const std::string written = std::string(line) + '\n';
    // Input that `finish` has closed, or a line that was written only in part, gives no answer.
    if (input_ < 0 || write(input_, written.data(), written.size()) != static_cast<ssize_t>(written.size())) {
        return std::nullopt;
    }
    std::string answer;
    // Takes the oldest unread line, whichever input caused it, and keeps its newline: "ok\n" comes
    // back as "ok\n".
    if (readLine(answers_, answer, Clock::now() + patience_) != Read::Line) return std::nullopt;
    return answer;
}

testing::AssertionResult Running::endsWell(int signal) {
    const std::optional<int> status = end(signal);
    if (!status) {
        return testing::AssertionFailure()
               << "it was still running " << seconds(patience_) << " s after signal " << signal << ", and was killed";
    }
    // A program that the signal itself kills has not exited in this sense, so it must handle the
    // signal and return.
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it ended with the status " << *status;
}

std::optional<int> Running::finish() {
    // The -1 keeps the destructor from closing the descriptor again and `answer` from writing to
    // it.
    if (input_ >= 0) close(std::exchange(input_, -1));
    return end(0);
}

// Hands out buffered text before it looks at the pipe's state. With "a\nb" buffered and the pipe
// over, three calls give "a\n", then "b", then `Ended`.
Running::Read Running::readLine(Pipe& pipe, std::string& line, Clock::time_point deadline) {
    for (;;) {
        if (const auto end = pipe.unread.find('\n');
            end != std::string::npos || (pipe.isOver && !pipe.unread.empty())) {
            line = pipe.unread.substr(0, end == std::string::npos ? end : end + 1);
            pipe.unread.erase(0, line.size());
            // Errors are noticed only as their lines are read, so `errors_` can lag behind `seen`,
            // which grows as soon as bytes arrive.
            if (&pipe == &log_ && line.starts_with(kError)) errors_.push_back(line);
            return Read::Line;
        }
        if (pipe.isOver || pipe.end < 0) return Read::Ended;
        // What arrives may belong to the other pipe or be half a line, hence the loop.
        if (!pump(deadline)) return Read::Late;
    }
}

bool Running::pump(Clock::time_point deadline) {
    // Both pipes at once, so that neither fills while the program waits for the other to be read.
    Pipe* pipes[] = {&log_, &answers_};
    pollfd waiting[2];
    for (int index = 0; index < 2; ++index) {
        // `poll` skips negative descriptors. A pipe that is over would otherwise report its
        // hang-up at once each time, and the wait would spin.
        waiting[index] = {.fd = pipes[index]->isOver ? -1 : pipes[index]->end, .events = POLLIN, .revents = 0};
    }
    for (;;) {
        // Rounded up, so that a remaining 0.4 ms waits for 1 ms instead of counting as late. An
        // interrupted `poll` comes back here and waits only for what is left.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int ready = left > 0 ? poll(waiting, 2, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        break;
    }
    for (int index = 0; index < 2; ++index) {
        if (waiting[index].revents == 0) continue;
        Pipe& pipe = *pipes[index];
        char buffer[4096];
        ssize_t size = 0;
        while ((size = read(pipe.end, buffer, sizeof buffer)) < 0 && errno == EINTR) continue;
        // A read error is treated like the end of the pipe; bytes already buffered can still be
        // read as lines.
        if (size <= 0) {
            pipe.isOver = true;
        } else {
            pipe.unread.append(buffer, static_cast<std::size_t>(size));
            pipe.seen.append(buffer, static_cast<std::size_t>(size));
        }
    }
    return true;
}

/// Its status once it has ended, or none if it outlasted its patience and was killed.
std::optional<int> Running::end(int signal) {
    if (!process_) return -1;
    // Cleared first, so that the process is waited for once and its number is never signalled
    // after that. Later calls answer -1, as they do when the program could not be started.
    const pid_t process = std::exchange(process_, 0);
    if (signal != 0) kill(process, signal);
    const Clock::time_point deadline = Clock::now() + patience_;
    // Reading on until the log ends also empties the answers, so the program cannot get stuck on a
    // full pipe while it shuts down.
    for (std::string line; readLine(log_, line, deadline) == Read::Line;) {
    }
    for (int status = 0;;) {
        // Asked before the deadline is checked, so a program that ended while its log was being
        // read still gives its status, even with no time left.
        if (waitpid(process, &status, WNOHANG) == process) return status;
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(process, SIGKILL);
    // Collects the killed process, which would otherwise remain as a zombie.
    waitpid(process, nullptr, 0);
    return std::nullopt;
}
