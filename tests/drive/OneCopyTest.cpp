// One running copy per data folder: a second copy started on a folder that a running one holds writes nothing there and
// says so, and the hold ends with the process that took it, however that ends. Each copy is a driver of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Database.h"
#include "engine/io/TemporaryFolder.h"
#include "support/Running.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view kAlreadyOpen = "Korvello is already open on";

using Lines = std::vector<std::string_view>;

class OneCopyTest : public testing::Test {
protected:
    /// A copy of the program, seeded, on the shared data folder unless it is given another.
    std::unique_ptr<Running> start(int seed, const std::string& data = {}) {
        return std::make_unique<Running>(
            std::vector<std::string>{KORVELLO_DRIVE, "--data", data.empty() ? folder() : data, "--seed",
                                     std::to_string(seed)},
            home.getPath());
    }

    /// Gives each line to the copy, and answers whether every one was done without an error.
    static testing::AssertionResult play(Running& copy, const Lines& lines) {
        for (const std::string_view line : lines) {
            const auto answer = copy.answer(line);
            if (!answer) return testing::AssertionFailure() << "it gave no answer to " << line;
            if (!answer->starts_with(R"({"ok":true)") || answer->find(R"("errors":[])") == std::string::npos) {
                return testing::AssertionFailure() << line << " was answered " << *answer;
            }
        }
        return testing::AssertionSuccess();
    }

    /// The copy ended, when its input did, without an error.
    static testing::AssertionResult endsWell(Running& copy) {
        const auto status = copy.finish();
        if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it ended with the status " << status.value_or(-1) << " after logging\n"
                                           << copy.getLog();
    }

    /// The copy was refused: it answered nothing, said why, and ended with a failure.
    static testing::AssertionResult isRefused(Running& copy) {
        if (const auto answer = copy.answer("wait 2.5"))
            return testing::AssertionFailure() << "it answered " << *answer;
        const auto status = copy.finish();
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) == EXIT_SUCCESS) {
            return testing::AssertionFailure() << "it ended with the status " << status.value_or(-1);
        }
        if (copy.getLog().find(kAlreadyOpen) == std::string::npos)
            return testing::AssertionFailure() << "it logged\n" << copy.getLog();
        return testing::AssertionSuccess();
    }

    /// What a copy that starts now shows once the logo has gone.
    std::string hallOfANewCopy() {
        const auto copy = start(9);
        std::string hall = play(*copy, {"wait 2.5"}) ? copy->answer("dump").value_or("") : "";
        EXPECT_TRUE(endsWell(*copy));
        return hall;
    }

    std::string folder() const { return home.getPath() + "korvello"; }

    const engine::TemporaryFolder home;
};

const Lines kFirstAward = {"wait 302", "tap gift_icon.png", "wait 1"};
const Lines kSecondAward = {"wait 901", "tap gift_icon.png", "wait 1"};

/// Two copies that each take the day's awards would leave the store with the last one's coins: 120, not 150.
TEST_F(OneCopyTest, ASecondCopyOnAHeldFolderWritesNothingAndSaysSo) {
    const auto first = start(1);
    ASSERT_TRUE(play(*first, {"wait 2.5"}));

    const auto second = start(2);
    const bool isSecondRefused = isRefused(*second);
    // Another folder is another player's, and runs beside.
    const engine::TemporaryFolder elsewhere;
    const auto beside = start(3, elsewhere.getPath());
    EXPECT_TRUE(play(*beside, {"wait 2.5"}));

    EXPECT_TRUE(play(*first, kFirstAward));
    EXPECT_TRUE(play(*first, kSecondAward));
    EXPECT_THAT(first->answer("dump").value_or(""), HasSubstr(R"("name":"150")"));
    if (!isSecondRefused) {
        // Had it run, it would take its own first award now.
        EXPECT_TRUE(play(*second, kFirstAward));
        EXPECT_TRUE(endsWell(*second));
    }
    EXPECT_TRUE(isSecondRefused) << "with the coins";
    EXPECT_TRUE(play(*first, {"tap btn_sound_open.png"}));
    EXPECT_TRUE(endsWell(*first));
    EXPECT_TRUE(endsWell(*beside));

    const std::string hall = hallOfANewCopy();
    EXPECT_THAT(hall, HasSubstr(R"("name":"150")"));
    EXPECT_THAT(hall, HasSubstr("btn_sound_close.png")) << "a save of the first copy after the second was refused";
}

/// A saved game kept over several keys would be left with the first copy's puzzle and the second's board.
TEST_F(OneCopyTest, ASecondCopyLeavesTheSavedGameOfTheFirstWhole) {
    const Lines kEnterEasy = {"wait 2.5", "tap icon_sudoku.png", "wait 1", "tap icon_menu_start.png", "wait 1.5"};
    const auto setup = start(1);
    ASSERT_TRUE(play(*setup, kEnterEasy));
    ASSERT_TRUE(play(*setup, {"tap 170 200", "wait 0.5", "back", "wait 1"}));
    ASSERT_TRUE(endsWell(*setup));

    const auto first = start(2);
    ASSERT_TRUE(play(*first, {"wait 2.5"}));
    const auto second = start(3);
    const bool isSecondRefused = isRefused(*second);

    // The first begins another puzzle and leaves it; the second, had it run, would go on with the one that was kept:
    // the top left cell of that puzzle, the one of the seed above, is a 3.
    EXPECT_TRUE(play(*first, kEnterEasy));
    EXPECT_TRUE(play(*first, {"tap No", "wait 1.5", "tap 306 200", "wait 0.5", "back", "wait 1"}));
    EXPECT_TRUE(endsWell(*first));
    if (!isSecondRefused) {
        EXPECT_TRUE(
            play(*second, {"tap icon_sudoku.png", "wait 1", "tap icon_menu_start.png", "wait 1", "tap Yes", "wait 1.5",
                           "tap 95 1068", "wait 0.5", "tap 238 200", "wait 0.5", "back", "wait 1"}));
        EXPECT_TRUE(endsWell(*second));
    }
    EXPECT_TRUE(isSecondRefused) << "with the saved game";

    const auto next = start(4);
    EXPECT_TRUE(play(*next, kEnterEasy));
    EXPECT_THAT(next->answer("dump").value_or(""), HasSubstr("You have an unfinished game. Continue it?"));
    EXPECT_TRUE(endsWell(*next));
}

/// The hold is the kernel's, so a copy that was killed leaves none behind, and the next starts at once with what was
/// stored.
TEST_F(OneCopyTest, ACopyKilledWithSigkillHoldsNothing) {
    for (int round = 0; round < 3; ++round) {
        const auto killed = start(1);
        ASSERT_TRUE(play(*killed, {"wait 2.5"}));
        if (round == 0) {
            ASSERT_TRUE(play(*killed, kFirstAward));
        }
        EXPECT_FALSE(killed->endsWell(SIGKILL));

        const std::string hall = hallOfANewCopy();
        EXPECT_THAT(hall, HasSubstr(R"("name":"120")")) << "round " << round;
        EXPECT_THAT(hall, Not(HasSubstr("btn_sound_close.png")));
    }
}

/// A tool that holds the store for a moment as a copy starts, keeping readers out, is waited for: the stored coins are
/// shown, and what the run saves lands.
TEST_F(OneCopyTest, AStartOutlastsAStoreHeldForAMoment) {
    const auto first = start(1);
    ASSERT_TRUE(play(*first, {"wait 2.5"}));
    ASSERT_TRUE(play(*first, kFirstAward));
    ASSERT_TRUE(endsWell(*first));

    std::promise<void> isHeld;
    std::thread tool([&] {
        engine::Database store(folder() + "/settings.db", "");
        store.execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1 FROM settings");
        isHeld.set_value();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        store.execute("COMMIT");
    });
    isHeld.get_future().wait();
    const auto next = start(2);
    EXPECT_TRUE(play(*next, {"wait 2.5"}));
    EXPECT_THAT(next->answer("dump").value_or(""), HasSubstr(R"("name":"120")"));
    EXPECT_TRUE(play(*next, {"tap btn_sound_open.png"}));
    EXPECT_TRUE(endsWell(*next));
    tool.join();
    EXPECT_THAT(hallOfANewCopy(), HasSubstr("btn_sound_close.png"));
}

/// Of copies started at the same instant on one folder, one runs and the others are refused, and what the one that ran
/// saved is found whole by the next.
TEST_F(OneCopyTest, OfCopiesStartedTogetherExactlyOneRuns) {
    constexpr int kRounds = 15;
    constexpr int kCopies = 3;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<Running>> copies(kCopies);
        for (int copy = 0; copy < kCopies; ++copy) copies[copy] = start(copy + 1);
        // Each is asked while all live, so that none finds the folder let go of by another that has ended.
        std::vector<bool> isRunning(kCopies);
        for (int copy = 0; copy < kCopies; ++copy) isRunning[copy] = copies[copy]->answer("wait 2.5").has_value();
        EXPECT_EQ(std::ranges::count(isRunning, true), 1) << "round " << round;
        for (int copy = 0; copy < kCopies; ++copy) {
            if (!isRunning[copy]) {
                EXPECT_TRUE(isRefused(*copies[copy]));
                continue;
            }
            // The sound goes off in even rounds, and on again in odd ones.
            EXPECT_TRUE(play(*copies[copy], {round % 2 == 0 ? "tap btn_sound_open.png" : "tap btn_sound_close.png"}));
            EXPECT_TRUE(endsWell(*copies[copy]));
        }
    }
    EXPECT_THAT(hallOfANewCopy(), HasSubstr(kRounds % 2 == 0 ? "btn_sound_open.png" : "btn_sound_close.png"));
}

}  // namespace
