// What gomoku and reversi have in common, tried in both.

#include <fmt/core.h>

#include "engine/io/Store.h"
#include "games/duel/DuelTest.h"
#include "shared/NqTextureManager.h"
#include "shared/NqTools.h"
#include "shell/HallScene.h"

using namespace duel;
using namespace engine;
using namespace testing;

namespace {

// Puts gomoku and reversi through the same scenarios, each driven by touches from the hall, where
// every test starts. The parameter points to the game's entry of names, store keys and board
// geometry, so a scenario never names a picture or cell pitch of its own. Results are read from
// what is on screen, from the board object, from the decoded store, and from the sounds and host
// calls taken since the last look. Where a check counts such sounds or calls, the earlier ones are
// taken first.
class TwinsTest : public DuelTest, public WithParamInterface<const Twin*> {
protected:
    TwinsTest() : DuelTest(*GetParam()) {}

    static std::string stored(const std::string& key) {
        return NqTools::nqDecodeData(Store::getInstance()->getString(key));
    }

    /// The texts whose radio buttons are selected.
    std::vector<std::string> chosen() const {
        // A selected button belongs to the text on its own row, within one unit of height, and to
        // its left. The texts come out in the order of dump(), on which the ElementsAre checks
        // rely.
        std::vector<std::string> texts;
        for (const ShownNode& mark : dump()) {
            if (mark.name != "circle_btn_selected.png") continue;
            for (const char* text : {"Normal", "Easy", "Hard", "Player first", "Random"}) {
                const Vec2 offset = mark.box.center() - find(text).value().box.center();
                if (std::abs(offset.y) > 1 || offset.x < 0) continue;
                texts.emplace_back(text);
                break;
            }
        }
        return texts;
    }

    // Sends one phase of a touch and steps a frame, so that phases of several fingers can
    // interleave. Unlike play(), it does not wait for a human's turn.
    void finger(int id, PointerEvent::Phase phase, Cell cell) {
        Stage::getInstance()->queuePointer({phase, middleOf(cell), id});
        step();
    }
};

INSTANTIATE_TEST_SUITE_P(, TwinsTest, Values(&kGomoku, &kReversi),
                         [](const auto& test) { return test.param == &kGomoku ? "Gomoku" : "Reversi"; });

TEST_P(TwinsTest, SettingsAreStoredByConfirmingAndOnlySo) {
    openSettings();
    EXPECT_THAT(chosen(), ElementsAre("Easy", "Player first"));
    choose("Normal");
    back();
    EXPECT_FALSE(isShown("chess_setting_panel.png"));
    // Back closes only the panel; it must not also reach the hall, which would ask to exit.
    EXPECT_EQ(takeHostCallCount("showExitView"), 0);

    openSettings();
    EXPECT_THAT(chosen(), ElementsAre("Easy", "Player first"));
    choose("Hard");
    choose("Random");
    tap("chess_sure_btn_en.png");

    relaunch();
    // The store keeps the choice as a number: 2 for Hard, and 1 for Random.
    EXPECT_EQ(stored(twin.levelKey), "2");
    EXPECT_EQ(stored(twin.orderKey), "1");
    openSettings();
    EXPECT_THAT(chosen(), ElementsAre("Hard", "Random"));
}

TEST_P(TwinsTest, DamagedSettingsGiveTheFirstChoices) {
    // The two values are damaged differently: the level decodes well but is one above Hard's 2,
    // while the order is stored without being encoded at all.
    Store::getInstance()->setString(twin.levelKey, NqTools::nqEncodeData("3"));
    Store::getInstance()->setString(twin.orderKey, "\xff?");
    startAlone();
    EXPECT_TRUE(tookErrorAbout(twin.levelKey));
    EXPECT_TRUE(tookErrorAbout(twin.orderKey));
    EXPECT_EQ(board().getGameState(), GameState::Running);
    // Confirming the panel also writes the fallback over the damaged level.
    EXPECT_EQ(stored(twin.levelKey), "0");
}

TEST_P(TwinsTest, TheSpinnerGivesBlackToTheHumanInTheRightHalf) {
    // The angles sit on both edges of the halves. Less its full turns, 900 leaves 180 and 1080
    // leaves 0, both the human's; 901 leaves 181 and 1079 leaves 359, both the computer's.
    for (const auto& [degrees, isHumanFirst] : {std::pair{900, true}, {901, false}, {1079, false}, {1080, true}}) {
        SCOPED_TRACE(degrees);
        startSpinner(degrees);
        EXPECT_THAT(takeSounds(), IsSupersetOf({kSpinSound, kGameMusic}));
        wait(3.7);
        EXPECT_TRUE(isShown(isHumanFirst ? "str_player_first_en.png" : "str_ai_first_en.png"));
        EXPECT_EQ(board().getGameState(), GameState::NotStarted);

        wait(0.3);
        EXPECT_FALSE(isShown("random_color_bg.png"));
        EXPECT_EQ(find("icon_player.png").value().box.center().x < 375, isHumanFirst);
        // Reversi begins with four pieces on the board, gomoku with none. If the computer is
        // first, its piece is there too by the human's turn.
        const int before = twin.findBoard == kGomoku.findBoard ? 0 : 4;
        ASSERT_TRUE(awaitHuman());
        EXPECT_EQ(countPieces(), isHumanFirst ? before : before + 1);
        leaveThroughPause();
    }
}

TEST_P(TwinsTest, NothingIsPlayedWhileTheSpinnerTurns) {
    // 800 leaves 80 after two full turns, which is in the human's half, so no piece of the
    // computer's can blur the count at the end.
    startSpinner(800);
    const int before = countPieces();
    tap(middleOf(twin.opening));
    restartThroughPause();
    wait(1);
    EXPECT_EQ(board().getGameState(), GameState::NotStarted);
    EXPECT_EQ(board().getGameTime(), 0);

    ASSERT_TRUE(awaitHuman());
    EXPECT_EQ(countPieces(), before);
}

TEST_P(TwinsTest, OneTurnPlacesOnePieceHoweverManyFingers) {
    using Phase = PointerEvent::Phase;
    startTwoPlayers();
    ASSERT_TRUE(awaitHuman());
    const int before = countPieces();

    // In reversi, black may play the first two, and white the third.
    finger(1, Phase::Down, {2, 3});
    finger(2, Phase::Down, {5, 4});
    finger(3, Phase::Down, {2, 2});
    // Lifting the first finger makes the move. The second finger's lift and the tap after it come
    // too late to add another piece.
    finger(1, Phase::Up, {2, 3});
    finger(2, Phase::Up, {5, 4});
    tap(middleOf({4, 5}));
    EXPECT_EQ(countPieces(), before + 1);

    ASSERT_TRUE(awaitHuman());
    finger(3, Phase::Up, {2, 2});
    EXPECT_EQ(countPieces(), before + 1) << "a finger left over from black's turn moved for white";
    // The same cell accepts a fresh touch, so the lift before was refused for its finger and not
    // for the cell.
    play({2, 2});
    EXPECT_EQ(countPieces(), before + 2);
}

TEST_P(TwinsTest, PauseStopsTheClocksAndHelpDoesNot) {
    startTwoPlayers();
    wait(2.5);
    EXPECT_TRUE(isShown("00:02"));

    // Drops the calls made so far, so that the count below is the pause's alone.
    takeHostCalls();
    tap("icon_home.png");
    EXPECT_EQ(takeInterstitialCount(), 1);
    wait(30);
    tap(Vec2{375, 900});  // on the panel
    EXPECT_TRUE(isShown("str_continue_en.png"));
    tap(Vec2{20, 667});  // beside it
    EXPECT_FALSE(isShown("str_continue_en.png"));
    // The 30 seconds in the pause are not counted.
    EXPECT_NEAR(board().getGameTime(), 2.5, 0.2);

    tap("icon_help.png");
    wait(60);
    // Help lets the clock run: 2.5 + 60 = 62.5 seconds, which reads 01:02, with a second's leeway.
    EXPECT_TRUE(isShown("01:01") || isShown("01:02"));
    back();
    EXPECT_FALSE(isShown("str_help_en.png"));

    play(twin.opening);
    ASSERT_TRUE(awaitHuman());
    EXPECT_TRUE(isShown("00:00")) << "the step clock";
    EXPECT_GT(find("player_light.png").value().box.center().x, 375);
}

TEST_P(TwinsTest, HelpTurnsThroughAllItsPagesInBothLanguages) {
    // Each language's pictures, and never the other's.
    const struct {
        Language language;
        std::string_view suffix;
        std::string_view otherSuffix;
    } cases[] = {{Language::English, "_en", ""}, {Language::Chinese, "", "_en"}};
    for (const auto& each : cases) {
        const std::string_view suffix = each.suffix;
        const std::string_view otherSuffix = each.otherSuffix;
        SCOPED_TRACE(suffix);
        settings.language = each.language;
        relaunch();
        startTwoPlayers(suffix);
        tap("icon_help.png");
        const std::string title = fmt::format("str_help{}.png", suffix);
        EXPECT_TRUE(isShown(title));
        EXPECT_FALSE(isShown(fmt::format("str_help{}.png", otherSuffix)));
        const auto turn = [&](std::string_view arrow, int page) {
            tap(arrow);
            wait(1);
            EXPECT_TRUE(isShown(fmt::format("help_page_{}{}.png", page, suffix))) << page;
            EXPECT_FALSE(isShown(fmt::format("help_page_{}{}.png", page, otherSuffix))) << page;
        };
        // Turning stops at both ends. With three pages the calls show 1, 2, 3, 3 and 2.
        turn("help_array_left_nor.png", 1);
        for (int page = 2; page <= twin.helpPages; ++page) turn("help_array_right_nor.png", page);
        turn("help_array_right_nor.png", twin.helpPages);
        turn("help_array_left_nor.png", twin.helpPages - 1);
        tap("btn_help_close.png");
        EXPECT_FALSE(isShown(title));
    }
}

TEST_P(TwinsTest, RestartingOrLeavingDropsTheComputersMove) {
    // Taken in the hall before any game, to show at the end that leaving gives back every picture
    // the board used.
    const auto picturesOfHall = NqTextureManager::getInstance()->getUseCounts();
    // The board is cleared in the very frame in which the worker starts, and also well into its search.
    for (const int framesOfThought : {0, 26, 45}) {
        SCOPED_TRACE(framesOfThought);
        const auto haveComputerThink = [&] {
            play(twin.opening);
            ASSERT_TRUE(
                waitUntil([this] { return board().getCurrentPlayer().getPlayerState() == PlayerState::OnMove; }));
            for (int frame = 0; frame < framesOfThought; ++frame) step();
        };
        startAlone();
        const int before = countPieces();

        haveComputerThink();
        // Called directly, because going through the pause panel would take further frames and
        // blur framesOfThought.
        board().restartGame();
        // Drops the sound of the human's own move. A late answer by the computer would then show
        // as a sound or an extra piece.
        takeSounds();
        wait(2);
        live(0.06);
        EXPECT_EQ(countPieces(), before);
        EXPECT_TRUE(isHumanOnMove());
        EXPECT_THAT(takeSounds(), IsEmpty());

        haveComputerThink();
        returnToHall();
        takeSounds();
        wait(2);
        live(0.06);
        EXPECT_EQ(twin.findBoard(), nullptr);
        // Only the sound of a piece is ruled out here, whereas a restart must be silent.
        EXPECT_THAT(takeSounds(), Not(Contains(kPutSound)));
        EXPECT_EQ(NqTextureManager::getInstance()->getUseCounts(), picturesOfHall);
    }
}

}  // namespace
