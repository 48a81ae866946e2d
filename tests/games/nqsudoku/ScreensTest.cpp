/*
 * Walks through the sudoku screens with touches and the back key, and checks what is drawn, which
 * sounds play and what the game data hold afterwards. A step that starts a slide or a pop-up has
 * to wait for its end before the next tap counts, which is why press waits and a bare tap does
 * not. Sounds gather in a list that takeSounds empties, so a test drains it first when it wants to
 * judge just what follows.
 */
#include "SudokuTest.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/rules/Solver.h"
#include "shared/NqTextureManager.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqsudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kReturn = "icon_scroll_return.png";
constexpr const char* kSwipe = "res/sudoku/music/effect_swip.wav";
constexpr Vec2 kMiddle = kWindowSize.at(kCenter);

class SudokuScreens : public SudokuTest {
protected:
    // A text that is not shown yields the box of an empty ShownNode, so the call does not throw
    // and the test runs on to its own comparison.
    Rect boxOfText(std::string_view key) const { return find(localText(key)).value_or(ShownNode{}).box; }
    Rect boxOfPicture(std::string_view name) const { return find(name).value_or(ShownNode{}).box; }
};

TEST_F(SudokuScreens, TheMenuKeepsLockedModesShutAndGivesBackItsPictures) {
    enterHall();
    // Counted in the hall, before the menu loads its pictures; equal counts at the end mean that
    // the menu has given back all that it took.
    const auto hallPictures = NqTextureManager::getInstance()->getUseCounts();
    openMenu();
    EXPECT_EQ(takeSounds().back(), "res/sudoku/music/bgm.mp3");

    for (const char* mode : {"diff_normal", "diff_hard", "diff_crazy"}) press(mode);
    // The list was emptied just before the loop, so a locked mode that took its tap would betray
    // itself by a sound.
    EXPECT_THAT(takeSounds(), IsEmpty());

    back();
    EXPECT_TRUE(isInHall());
    EXPECT_EQ(NqTextureManager::getInstance()->getUseCounts(), hallPictures);
    EXPECT_EQ(GameData::findInstance(), nullptr);
}

TEST_F(SudokuScreens, WhatIsSlidingOutTakesNoTaps) {
    enterHall();
    openMenu();
    // Queues both halves of a tap at the place where the moving node is now. The advance by 0
    // handles them without letting time pass, so the node cannot slide away from under the finger.
    const auto tapWhileItMoves = [this](const std::string& name) {
        const Vec2 center = boxOfPicture(name).center();
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            Stage::getInstance()->queuePointer({phase, center});
        }
        // Drops the sound of the tap that began the slide, which would otherwise be blamed on the
        // second tap.
        takeSounds();
        Stage::getInstance()->advance(0);
        EXPECT_THAT(takeSounds(), IsEmpty()) << name;
        wait(0.3);
    };

    tap("icon_menu_help.png");
    tapWhileItMoves("icon_menu_home.png");
    press(kReturn);

    tap("icon_menu_start.png");
    tapWhileItMoves("icon_menu_start.png");
    press("icon_game_setting.png");
    press("btn_str_main");

    press("diff_easy");
    tap(localText("btn_str_ok"));
    tapWhileItMoves(localText("btn_str_cancel"));
    EXPECT_NE(GameData::getInstance()->getUserSudokuDataByMode(kEasy).board, "");
}

TEST_F(SudokuScreens, TheBackKeyWaitsForASlideAndLetsGoOfAHeldButton) {
    enterHall();
    openMenu();
    const Rect home = boxOfPicture("icon_menu_home.png");

    tap("icon_menu_rank.png");
    // Arrives while the records are still sliding in and must be ignored: they are still there
    // once the slide is over.
    back();
    wait(0.3);
    ASSERT_TRUE(showsText("info_scroll"));

    turnPage(-1);
    const Vec2 button = boxOfText("btn_str_ok").center();
    down(button);
    // Falls between the press and the release of the button. The release that follows must do
    // nothing more, so the menu ends at the resting place measured at the start.
    back();
    up(button);
    wait(0.5);
    EXPECT_EQ(boxOfPicture("icon_menu_home.png"), home);
}

TEST_F(SudokuScreens, TheRecordsShowTheBestBoardAsPlayedUntilTheyAreReset) {
    startEasy();
    // Solved from the blanks on the screen before they are filled, so the expected board does not
    // depend on the answers given.
    const std::string solution = Solver(readBoard()).getResult();
    fillBoard();
    const std::string score = std::to_string(LevelData::getInstance()->getScore());
    press("btn_str_main");
    press("icon_menu_rank.png");
    EXPECT_EQ(readBoard(kMiddle), solution);
    EXPECT_TRUE(isShown(score));

    takeSounds();
    turnPage(1);
    EXPECT_TRUE(showsText("diff_normal"));
    EXPECT_EQ(countShown("?"), kCellCount);
    turnPage(-1);
    EXPECT_FALSE(showsText("info_scroll_title_0"));
    turnPage(-1);
    EXPECT_TRUE(showsText("info_scroll_title_0"));
    // The three page turns together leave exactly one swipe sound.
    EXPECT_THAT(takeSounds(), ElementsAre(kSwipe));

    // The first OK asks for confirmation. Both the cancel text and the back key must close that
    // question and leave the record as it was.
    press("btn_str_ok");
    press("btn_str_cancel");
    press("btn_str_ok");
    back();
    wait(0.3);
    turnPage(1);
    EXPECT_EQ(readBoard(kMiddle), solution);

    turnPage(-1);
    press("btn_str_ok");
    press("btn_str_ok");
    turnPage(1);
    EXPECT_EQ(countShown("?"), kCellCount);
    EXPECT_TRUE(isShown("0"));
    // A new launch reads the stored values again, so the reset must have reached the store and not
    // just the screen.
    relaunch();
    EXPECT_EQ(GameData::getInstance()->getMaxScoreByMode(kEasy), 0);
}

TEST_F(SudokuScreens, TheHelpFitsItsCardInEveryLanguage) {
    for (const char* code : {"en", "zh", "fr", "ru", "ko", "ja"}) {
        settings.language = parseLanguage(code);
        relaunch();
        openMenu();
        press("icon_menu_help.png");

        // The lower edge of the rule above, as y grows upwards. If rule 0 reaches from 1000 down
        // to 900, the top of rule 1 may be at 900 at most. After the last rule it must still be 35
        // above the card's lower edge.
        float ceiling = kWindowSize.height;
        for (int rule = 0; rule <= 5; ++rule) {
            const std::string key = "info_rule" + std::to_string(rule);
            const Rect box = boxOfText(key);
            EXPECT_LE(box.farCorner().y, ceiling) << localText(key);
            ceiling = box.origin.y;
        }
        EXPECT_GE(ceiling, boxOfPicture("res/sudoku/pic/bg_card.png").origin.y + 35) << localText("info_rule5");
    }
}

}  // namespace
}  // namespace nqsudoku
