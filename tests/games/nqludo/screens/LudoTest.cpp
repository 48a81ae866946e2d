/*
 * Drives the ludo screens for the tests by taps, seeds and waits. A roll is steered by seeding the
 * shared random generator just before the die draws from it, and the helpers then wait for the die
 * to stand ready again or for the result. The queries read what is on the screen, apart from the
 * saved game, which comes from GameData after a new start.
 */
#include "games/nqludo/screens/LudoTest.h"

#include <cmath>

#include "engine/Stage.h"
#include "engine/core/Random.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/rules/Cells.h"
#include "games/nqludo/screens/Resources.h"

using namespace engine;

namespace nqludo {

void LudoTest::openLudo() {
    tap("icon_ludo.png");
    wait(0.5);
}

void LudoTest::resume(const GameStates& game) {
    GameData::getInstance()->saveGameData(game);
    relaunch();
    openLudo();
    tap("str_prompt_continue_en.png");
    waitForNextTurn();
}

GameStates LudoTest::saveAndRelaunch() {
    back();
    tap("pause_home_str_en.png");
    EXPECT_TRUE(isInHall());
    relaunch();
    EXPECT_TRUE(GameData::getInstance()->getHaveInCompleteGame());
    return GameData::getInstance()->getGameStates();
}

void LudoTest::loadDie(int number) {
    // Tries seeds until the first draw is the wanted number, then seeds again, because the trial
    // has used up that draw. Any other draw before the roll would spoil it. A number outside 1 to
    // 6 is never found, and the loop would not end.
    for (unsigned seed = 0;; ++seed) {
        seedRandom(seed);
        if (randomInt(1, kSix) == number) return seedRandom(seed);
    }
}

void LudoTest::roll(int number) {
    waitForNextTurn();
    loadDie(number);
    tap(kDie);
    // An assertion in a helper leaves just the helper; the calling test goes on unless it looks at
    // HasFailure().
    ASSERT_FALSE(isDieWaiting()) << "the die did not take the tap";
    wait(1.52);
}

void LudoTest::play(int number, int cellId) {
    roll(number);
    tap(cellCenter(cellId));
    waitForNextTurn();
}

void LudoTest::letComputerRoll(int number) {
    waitForNextTurn();
    loadDie(number);
    // The computer rolls by itself, so its number must be loaded before its delay runs out, and
    // the roll must start within a second.
    ASSERT_TRUE(waitUntil([this] { return !isDieWaiting(); }, 1));
    waitForNextTurn();
}

void LudoTest::tapTogether(Vec2 first, Vec2 second) {
    // Both fingers go down before the one step, and both come up before the next, so the screen
    // gets them together.
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        Stage::getInstance()->queuePointer({phase, first, 1});
        Stage::getInstance()->queuePointer({phase, second, 2});
        step();
    }
}

bool LudoTest::isToRoll(GAME_COLOR color) const {
    std::string prompt = colorFrame("str_roll", color);
    // The language goes before the extension, since the frames are named like
    // str_prompt_win_en.png.
    return isShown(prompt.insert(prompt.rfind('.'), "_en"));
}

Vec2 LudoTest::cellCenter(int cellId) const {
    const Rect board = find("game_grid.png").value_or(ShownNode{}).box;
    const BoardPoint point = cellPoints().at(cellId);
    // The points are fractions of the board, so they are scaled by the size it has on the screen.
    return board.origin + board.size.at({point.x, point.y});
}

std::vector<std::pair<int, int>> LudoTest::planesOn(int cellId, GAME_COLOR color) const {
    constexpr float kCellRadius = 20;
    const Vec2 center = cellCenter(cellId);
    std::vector<std::pair<int, int>> offsets;
    for (const ShownNode& node : dump()) {
        const Vec2 offset = node.box.center() - center;
        if (node.name != planeFrame(color) || offset.length() > kCellRadius) continue;
        offsets.emplace_back(std::lround(offset.x), std::lround(offset.y));
    }
    return offsets;
}

std::vector<std::string> LudoTest::takeEffects() {
    constexpr std::string_view kStem = "res/ludo/sound/effect_";
    std::vector<std::string> names;
    // This takes all sounds, so others, such as the music, are dropped here and cannot be asked
    // for later.
    for (const std::string& path : takeSounds()) {
        if (path.starts_with(kStem)) names.push_back(path.substr(kStem.size(), path.rfind('.') - kStem.size()));
    }
    return names;
}

bool LudoTest::isDieWaiting() const {
    return std::ranges::any_of(dump(), [](const ShownNode& node) { return node.name.starts_with("str_roll_"); });
}

void LudoTest::waitForNextTurn() {
    // The result also ends the wait, because no die comes up after a win.
    ASSERT_TRUE(waitUntil([this] { return isDieWaiting() || isShown("str_prompt_win_en.png"); }, 8));
}

}  // namespace nqludo
