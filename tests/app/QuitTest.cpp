// The program's way out when the desktop ends it: SDL turns SIGTERM into a quit, and the main loop keeps the game in
// progress as leaving it would.

#include <chrono>
#include <csignal>
#include <filesystem>

#include "engine/io/TemporaryFolder.h"
#include "games/nqsudoku/data/GameData.h"
#include "screens/ScreenTest.h"
#include "shared/NqSoundEngine.h"
#include "support/FileSizeLimit.h"
#include "support/Running.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr std::string_view kFirstFrame = "the first frame is on screen";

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
