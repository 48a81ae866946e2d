/*
 * Saves a halma game, starts the program again, and checks both the raw bytes in the store and
 * what the game makes of them. The first test reads known offsets, then restarts from the pause
 * and expects the position to be forgotten. The second spoils one part of the stored game per case
 * and expects an error, no resumed game and a playable new one. The tests write past GameData
 * through the four keys, so keys and field numbers must follow the stored form.
 */
#include "engine/io/Store.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/HalmaTest.h"
#include "shared/LittleEndian.h"

using namespace engine;

namespace nqhalma {
namespace {

constexpr const char* kSeatsKey = "g340uohlnjfdkloa1";
constexpr const char* kStepKey = "inhywehjodlajstep1";
constexpr const char* kStartSeatKey = "djahfakheud83uubdex1";
constexpr const char* kCurrentSeatKey = "datakjakljdkcuridahjdex";

/// Changes 32-bit fields of the stored seats, which have 23 each.
void setFields(std::initializer_list<std::pair<int, int>> fields) {
    Bytes bytes = Store::getInstance()->getBytes(kSeatsKey);
    for (const auto& [field, value] : fields) {
        Bytes encoded;
        appendInt32(encoded, value);
        std::ranges::copy(encoded, bytes.begin() + 4 * field);
    }
    Store::getInstance()->setBytes(kSeatsKey, bytes);
}

TEST_F(HalmaTest, TheSavedGameHasItsStoredFormAndRestartForgetsIt) {
    GameRecord game = walledIn();
    game.seats[3] = {kComputer, 1, 57, kCamps[0]};
    GameData::getInstance()->saveLevelData(game);
    relaunch();
    const Bytes bytes = Store::getInstance()->getBytes(kSeatsKey);
    ASSERT_EQ(bytes.size(), 552u);
    // Six seats of 23 four-byte fields make 552 bytes, 92 for each seat. Offset 280 is 3 * 92 + 4,
    // field 1 of seat 3, which holds its place. Offsets 28 and 32 are fields 7 and 8 of seat 0;
    // the coordinates start at field 3, so this is its third piece.
    for (const auto& [offset, value] : {std::pair{0, 0}, {28, 5}, {32, 12}, {92, 1}, {184, -1}, {280, 1}, {284, 57}}) {
        EXPECT_EQ(int32At(bytes, offset), value) << offset;
    }
    EXPECT_EQ(Store::getInstance()->getInt(kStepKey), 60);
    EXPECT_EQ(Store::getInstance()->getInt(kCurrentSeatKey), 1);

    tap("icon_halma.png");
    tap("Restart");
    EXPECT_TRUE(isShown("game_ai_yellow_en.png"));
    relaunch();
    EXPECT_FALSE(GameData::getInstance()->getHaveInCompleteGame());
    // The restart drops the position but keeps who plays in each seat.
    EXPECT_EQ(GameData::getInstance()->getLevelData(), GameRecord::newGame(game.getPlayerTypes()));
}

TEST_F(HalmaTest, ADamagedGameIsNotOfferedAndANewOneCanBePlayed) {
    const std::pair<const char*, void (*)()> kDamages[] = {
        {"too short", [] { Store::getInstance()->setBytes(kSeatsKey, Bytes(551)); }},
        {"too long", [] { Store::getInstance()->setBytes(kSeatsKey, Bytes(553)); }},
        {"seat on turn", [] { Store::getInstance()->setInt(kCurrentSeatKey, 6); }},
        {"start seat", [] { Store::getInstance()->setInt(kStartSeatKey, -1); }},
        {"round", [] { Store::getInstance()->setInt(kStepKey, INT32_MAX); }},
        {"type",
         [] {
             // Field 23 is the first field of seat 1, its type.
             setFields({{23, 2}});
         }},
        {"a place with none after it",
         [] {
             setFields({{1, 6}});
         }},
        {"between the points",
         [] {
             setFields({{3, 0}});
         }},
        {"far outside",
         [] {
             setFields({{3, INT32_MIN}});
         }},
        {"two on a cell",
         [] {
             // Fields 3 and 4 are the two coordinates of seat 0's first piece.
             setFields({{3, 4}, {4, 10}});
         }},
        {"all finished",
         [] {
             // Field 24 is 23 + 1, so seats 0 and 1 take places 1 and 2.
             setFields({{1, 1}, {24, 2}});
         }},
    };
    for (const auto& [what, damage] : kDamages) {
        SCOPED_TRACE(what);
        // Each case starts from an intact game, so the damage of the case before cannot cause the
        // error.
        GameData::getInstance()->saveLevelData(walledIn());
        damage();
        Store::getInstance()->flush();
        relaunch();
        tap("icon_halma.png");
        EXPECT_TRUE(tookErrorAbout("halma"));
        tap("Start");
        waitForTurn(0);
        EXPECT_THAT(cellsShowing("marble_red.png"), testing::UnorderedElementsAreArray(kCamps[0]));
    }
}

}  // namespace
}  // namespace nqhalma
