// The program's way out when the desktop ends it: SDL turns SIGTERM into a quit, and the main loop keeps the game in
// progress as leaving it would.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/io/TemporaryFolder.h"
#include "games/nqsudoku/data/GameData.h"
#include "screens/ScreenTest.h"
#include "shared/NqSoundEngine.h"
#include "support/FileSizeLimit.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view kFirstFrame = "the first frame is on screen";
constexpr std::string_view kError = "korvello: error: ";

/// How long a program is given to log what is waited for, or to end once it is told to.
constexpr std::chrono::seconds kPatience{60};

/// A program, without a display or a sound card, whose log is read as it runs. It is killed if it is still running when
/// this object goes, or when it outlasts the patience it was given.
class Running {
public:
    using Clock = std::chrono::steady_clock;

    /// `dataHome` is its $XDG_DATA_HOME.
    Running(std::vector<std::string> words, const std::string& dataHome, Clock::duration patience = kPatience)
        : patience_(patience) {
        // The first of a name is the one that counts, so these come before the test's own.
        std::vector<std::string> variables{"XDG_DATA_HOME=" + dataHome, "KORVELLO_DEBUG=1", "SDL_VIDEODRIVER=offscreen",
                                           "SDL_AUDIODRIVER=dummy"};
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        int log[2];
        if (pipe2(log, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
        const int error = posix_spawn(&process_, words.front().c_str(), &actions, nullptr, pointers(words).data(),
                                      pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        close(log[1]);
        if (error != 0) process_ = 0;
        log_ = log[0];
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        end(SIGKILL);
        if (log_ >= 0) close(log_);
    }

    /// Reads its log up to a line that holds `text`.
    testing::AssertionResult waitFor(std::string_view text) {
        const Clock::time_point deadline = Clock::now() + patience_;
        for (std::string line;;) {
            const Read read = readLine(line, deadline);
            if (read == Read::Ended) {
                return testing::AssertionFailure() << "it ended before it logged \"" << text << '"';
            }
            if (read == Read::Late) {
                return testing::AssertionFailure()
                       << "it did not log \"" << text << "\" within " << seconds(patience_) << " s";
            }
            if (line.find(text) != std::string::npos) return testing::AssertionSuccess();
        }
    }

    /// Sends it `signal`, reads the rest of its log, and answers whether it then returned from `main` with success.
    testing::AssertionResult endsWell(int signal) {
        const std::optional<int> status = end(signal);
        if (!status) {
            return testing::AssertionFailure() << "it was still running " << seconds(patience_) << " s after signal "
                                               << signal << ", and was killed";
        }
        if (WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it ended with the status " << *status;
    }

    /// What it has logged as errors so far.
    const std::vector<std::string>& getErrors() const { return errors_; }

private:
    enum class Read { Ended, Line, Late };

    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    static double seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

    Read readLine(std::string& line, Clock::time_point deadline) {
        for (;;) {
            if (const auto end = unread_.find('\n'); end != std::string::npos || (isLogOver_ && !unread_.empty())) {
                line = unread_.substr(0, end == std::string::npos ? end : end + 1);
                unread_.erase(0, line.size());
                if (line.starts_with(kError)) errors_.push_back(line);
                return Read::Line;
            }
            if (isLogOver_ || log_ < 0) return Read::Ended;

            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd waiting{.fd = log_, .events = POLLIN};
            const int ready = left > 0 ? poll(&waiting, 1, static_cast<int>(left)) : 0;
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) return Read::Late;
            char buffer[1024];
            const ssize_t size = ready > 0 ? read(log_, buffer, sizeof buffer) : -1;
            if (size < 0 && errno == EINTR) continue;
            if (size <= 0) {
                isLogOver_ = true;
            } else {
                unread_.append(buffer, static_cast<std::size_t>(size));
            }
        }
    }

    /// Its status once it has ended, or none if it outlasted its patience and was killed.
    std::optional<int> end(int signal) {
        if (!process_) return -1;
        const pid_t process = std::exchange(process_, 0);
        kill(process, signal);
        const Clock::time_point deadline = Clock::now() + patience_;
        for (std::string line; readLine(line, deadline) == Read::Line;) {
        }
        for (int status = 0;;) {
            if (waitpid(process, &status, WNOHANG) == process) return status;
            if (Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        return std::nullopt;
    }

    Clock::duration patience_;
    pid_t process_ = 0;
    int log_ = -1;
    std::string unread_;
    bool isLogOver_ = false;
    std::vector<std::string> errors_;
};

class QuitTest : public ScreenTest {
protected:
    const engine::TemporaryFolder dataHome;
};

TEST_F(QuitTest, ASigtermInTheMiddleOfAGameKeepsIt) {
    const std::string store = dataHome.getPath() + "korvello/";
    std::filesystem::create_directory(store);
    Running program({KORVELLO_PLAY_IN_WINDOW, "sudoku", store}, dataHome.getPath());
    ASSERT_TRUE(program.waitFor(kFirstFrame));
    EXPECT_TRUE(program.endsWell(SIGTERM));
    EXPECT_THAT(program.getErrors(), IsEmpty());

    settings.writableFolder = store;
    relaunch();
    EXPECT_THAT(nqsudoku::GameData::getInstance()->getUserSudokuDataByMode(nqsudoku::kEasy).board,
                testing::Not(IsEmpty()))
        << "the level was not kept";
}

// A program that does not end when it is told to is killed, and the test that waited for it fails instead of hanging.
TEST_F(QuitTest, AProgramThatIgnoresSigtermIsKilled) {
    using namespace std::chrono_literals;
    Running program({"/bin/sh", "-c", "trap '' TERM; echo ready >&2; exec sleep 600"}, dataHome.getPath(), 1s);
    ASSERT_TRUE(program.waitFor("ready"));
    const testing::AssertionResult ended = program.endsWell(SIGTERM);
    EXPECT_FALSE(ended);
    EXPECT_THAT(ended.message(), HasSubstr("was killed"));
}

// Every save flushes the store, so the flush on quitting adds only what a failed one held back.
TEST_F(QuitTest, QuittingWritesWhatAFullDiskHeldBack) {
    enterHall();
    {
        const FileSizeLimit fullDisk(0);
        NqSoundEngine::setEffectEnable(false);
    }
    EXPECT_TRUE(tookErrorAbout("cannot write"));
    closeAndRelaunch();
    EXPECT_FALSE(NqSoundEngine::isEffectEnable());
}

}  // namespace
