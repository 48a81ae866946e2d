/*
 * Drives the Ludo setup dialog by tapping pictures and checks which choices it refuses, what it
 * keeps and when a saved game is lost. The tests either open the dialog from the hall or plant a
 * game first, then relaunch the program to see what was really stored.
 */
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/screens/LudoTest.h"

using testing::ElementsAre;

namespace nqludo {
namespace {

TEST_F(LudoTest, AGameNeedsAPersonAndTwoSeats) {
    openLudo();
    tap("setting_player_green.png");
    EXPECT_EQ(takeHostCallCount("showToast"), 1);
    EXPECT_FALSE(isShown("icon_ai_green.png"));
    tap("icon_ai_yellow.png");
    tap("btn_setting_start_en.png");
    EXPECT_THAT(takeEffects(), ElementsAre("alert", "button", "button", "alert"));

    // The refused choices are still there when the dialog is opened again.
    back();
    wait(0.3);
    EXPECT_FALSE(isShown("btn_setting_start_en.png"));
    openLudo();
    EXPECT_TRUE(isShown("icon_x_yellow.png"));

    tap("icon_x_blue.png");
    tap("setting_player_green.png");
    tap("btn_setting_start_en.png");
    letComputerRoll(2);
    EXPECT_TRUE(isToRoll(kBlue));
}

TEST_F(LudoTest, RestartingFromThePauseSetsUpAFreshGameWithTheSameChoices) {
    GameData::getInstance()->setPlaneStyle(PlaneStyle::Paper);
    resume(gameOf({{kBlue, {9, kHome}}, {kRed, {20}, PlayerType::Computer}}));
    back();
    tap("pause_restart_str_en.png");
    ASSERT_TRUE(isInHall());
    EXPECT_FALSE(GameData::getInstance()->getHaveInCompleteGame());

    tap("btn_setting_start_en.png");
    EXPECT_EQ(countShown("game_plane_3_3.png"), 4);
    // The resumed positions 9, kHome and 20 are gone, while red is still a computer and blue a
    // person.
    EXPECT_EQ(saveAndRelaunch(), gameOf({{kRed, {}, PlayerType::Computer}, {kBlue, {}}}));
}

TEST_F(LudoTest, TheBackKeyKeepsTheSavedGameAndANewGameDropsIt) {
    GameData::getInstance()->saveGameData(gameOf({{kGreen, {9}}, {kRed, {}}}));
    openLudo();
    back();
    openLudo();
    tap("str_prompt_restart_en.png");
    wait(0.3);
    EXPECT_TRUE(isShown("btn_setting_start_en.png"));
    // No new game has been started at this point, so the relaunch shows that choosing the restart
    // is enough to drop the saved one.
    relaunch();
    openLudo();
    EXPECT_FALSE(isShown("str_prompt_continue_en.png"));
}

}  // namespace
}  // namespace nqludo
