// The program's way out when the desktop ends it: SDL turns SIGTERM into a quit, and the main loop keeps the game in
// progress as leaving it would.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/io/TemporaryFolder.h"
#include "games/nqsudoku/data/GameData.h"
#include "screens/ScreenTest.h"
#include "shared/NqSoundEngine.h"
#include "support/FileSizeLimit.h"

using testing::IsEmpty;

namespace {

constexpr std::string_view kFirstFrame = "the first frame is on screen";
constexpr std::string_view kError = "korvello: error: ";

/// A program of the build, without a display or a sound card, whose log is read as it runs. It is killed if it is still
/// running when this object goes.
class Running {
public:
    /// `dataHome` is its $XDG_DATA_HOME.
    Running(std::vector<std::string> words, const std::string& dataHome) {
        // The first of a name is the one that counts, so these come before the test's own.
        std::vector<std::string> variables{"XDG_DATA_HOME=" + dataHome, "KORVELLO_DEBUG=1", "SDL_VIDEODRIVER=offscreen",
                                           "SDL_AUDIODRIVER=dummy"};
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        int log[2];
        if (pipe(log) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
        const int error = posix_spawn(&process_, words.front().c_str(), &actions, nullptr, pointers(words).data(),
                                      pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        close(log[1]);
        if (error != 0) process_ = 0;
        log_ = fdopen(log[0], "r");
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        end(SIGKILL);
        if (log_) std::fclose(log_);
    }

    /// Reads its log up to a line that holds `text`. False if it ends first.
    bool waitFor(std::string_view text) {
        for (std::string line; readLine(line);) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    /// Sends it `signal`, reads the rest of its log, and answers whether it then returned from `main` with success.
    bool endsWell(int signal) {
        const int status = end(signal);
        return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }

    /// What it has logged as errors so far.
    const std::vector<std::string>& getErrors() const { return errors_; }

private:
    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    bool readLine(std::string& line) {
        char buffer[1024];
        if (!log_ || !std::fgets(buffer, sizeof buffer, log_)) return false;
        line = buffer;
        if (line.starts_with(kError)) errors_.push_back(line);
        return true;
    }

    int end(int signal) {
        if (!process_) return -1;
        kill(process_, signal);
        for (std::string line; readLine(line);) {
        }
        int status = -1;
        waitpid(std::exchange(process_, 0), &status, 0);
        return status;
    }

    pid_t process_ = 0;
    std::FILE* log_ = nullptr;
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
