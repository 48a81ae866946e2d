/*
 * Starts a built program as a child process and reads its standard error through a pipe, as its
 * log. The constructor spawns the child, waitFor() consumes the log line by line, the two gauges
 * ask the kernel about the process id, and the destructor kills and reaps it. Lines that were read
 * are gone, so successive waits must follow the order in which the child writes.
 */
#include "Program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

Program::Program(const std::string& name, const std::string& dataHome, const std::string& argument) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("XDG_DATA_HOME", dataHome.c_str(), true);

    int log[2];
    if (pipe(log) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);

    std::string path = KORVELLO_PROGRAMS + name;
    std::string word = argument;
    // A null word ends the list, so without an argument the child gets its path alone.
    const std::array<char*, 3> words{path.data(), word.empty() ? nullptr : word.data(), nullptr};
    setenv("KORVELLO_DEBUG", "1", true);
    const int error = posix_spawn(&process_, path.c_str(), &actions, nullptr, words.data(), environ);
    unsetenv("KORVELLO_DEBUG");
    posix_spawn_file_actions_destroy(&actions);
    // The child holds its own write end. With this one left open, waitFor() would never see the
    // log end after the child exits.
    close(log[1]);
    if (error != 0) throw std::runtime_error("cannot start " + path);
    log_ = fdopen(log[0], "r");
}

Program::~Program() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    std::fclose(log_);
}

std::optional<std::string> Program::waitFor(std::string_view text) {
    for (char buffer[512]; std::fgets(buffer, sizeof buffer, log_);) {
        const std::string line = buffer;
        if (const auto found = line.find(text); found != std::string::npos) return line.substr(found + text.size());
    }
    return std::nullopt;
}

double Program::getResidentMebibytes() const {
    double allPages = 0;
    double residentPages = 0;
    // The first two fields count pages: 25,600 resident pages of 4,096 bytes give 100 MiB.
    std::ifstream("/proc/" + std::to_string(process_) + "/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1024 * 1024);
}

double Program::getCpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process_, &clock);
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}
