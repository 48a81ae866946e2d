/*
 * Loads halma's settings and unfinished game from the store and writes them back. The constructor
 * reads the switches first and then the game, because readLevelData depends on
 * haveInCompleteGame_. Switches are written by saveData, and the position by writeLevelData, which
 * saveLevelData and clearLevelData call after setting the flag.
 */
#include "games/nqhalma/data/GameData.h"

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "shared/LittleEndian.h"

using namespace engine;

namespace nqhalma {
namespace {

// Values are found again only under these exact strings, so changing one loses what players have
// stored under it.
constexpr std::string_view kMusicKey = "dasjlksdjlskj1";
constexpr std::string_view kNeedGuideKey = "23u98uedrioiueouio1";
constexpr std::string_view kTipsKey = "dfslk;8uew091";
constexpr std::string_view kTrackKey = "dfl;uioew;lrjnlwe1";
constexpr std::string_view kUnfinishedKey = "w09upo23k798up09ouije1";
constexpr std::string_view kStepKey = "inhywehjodlajstep1";
constexpr std::string_view kStartSeatKey = "djahfakheud83uubdex1";
constexpr std::string_view kCurrentSeatKey = "datakjakljdkcuridahjdex";
constexpr std::string_view kSeatsKey = "g340uohlnjfdkloa1";

constexpr PlayerTypes kDefaultSeats{PlayerType::Human,    PlayerType::None, PlayerType::None,
                                    PlayerType::Computer, PlayerType::None, PlayerType::None};

/// For each seat its type, place and finishing round, and then x and y of each marble.
constexpr std::size_t kSeatsSize = kSeatCount * (3 + 2 * kMarblesPerSeat) * sizeof(std::int32_t);

// The order of the fields is the format: decodeSeats reads them back by position alone.
Bytes encodeSeats(const GameRecord& game) {
    Bytes bytes;
    for (const PlayerData& seat : game.seats) {
        appendInt32(bytes, static_cast<int>(seat.playerType));
        appendInt32(bytes, seat.completeOrder);
        appendInt32(bytes, seat.completeStep);
        for (const Cell cell : seat.cells) {
            appendInt32(bytes, cell.x);
            appendInt32(bytes, cell.y);
        }
    }
    return bytes;
}

// Expects exactly `kSeatsSize` bytes, which readLevelData checks beforehand. The types are cast
// unchecked, so the caller must test them before use.
GameRecord decodeSeats(const Bytes& bytes) {
    // Each call reads the next four bytes. Fields 0 to 2 describe the first seat, so its first
    // marble's x is field 3, at byte 12.
    auto next = [&bytes, field = 0]() mutable { return int32At(bytes, field++ * sizeof(std::int32_t)); };
    GameRecord game;
    for (PlayerData& seat : game.seats) {
        seat.playerType = static_cast<PlayerType>(next());
        seat.completeOrder = next();
        seat.completeStep = next();
        // Braces evaluate from left to right, which ensures that x is read before y.
        for (Cell& cell : seat.cells) cell = {next(), next()};
    }
    return game;
}

}  // namespace

GameData::GameData() : level_(GameRecord::newGame(kDefaultSeats)) {
    const Store& store = *Store::getInstance();
    musicOn_ = store.getBool(kMusicKey, true);
    isNeedGuid_ = store.getBool(kNeedGuideKey, true);
    allowTips_ = store.getBool(kTipsKey, true);
    allowTrack_ = store.getBool(kTrackKey, true);
    haveInCompleteGame_ = store.getBool(kUnfinishedKey);
    readLevelData();
}

void GameData::saveData() const {
    Store& store = *Store::getInstance();
    store.setBool(kMusicKey, musicOn_);
    store.setBool(kNeedGuideKey, isNeedGuid_);
    store.setBool(kUnfinishedKey, haveInCompleteGame_);
    store.setBool(kTipsKey, allowTips_);
    store.setBool(kTrackKey, allowTrack_);
    store.flush();
}

void GameData::saveLevelData(const GameRecord& game) {
    // A game without a step is not worth resuming, and returning here leaves an earlier saved game
    // as it was.
    if (game.gameStep < 1) return;
    haveInCompleteGame_ = true;
    level_ = game;
    writeLevelData(level_);
}

void GameData::clearLevelData() {
    haveInCompleteGame_ = false;
    resetLevelData();
    // Only the seats are carried over; step and seat indices go back to the record's defaults. The
    // flag is already false, so it is stored along with them.
    writeLevelData({.seats = level_.seats});
}

void GameData::readLevelData() {
    const Store& store = *Store::getInstance();
    const Bytes bytes = store.getBytes(kSeatsKey);
    // Empty bytes mean that nothing was stored yet, which is no error. Another length cannot be
    // decoded, and the default seats remain.
    if (!bytes.empty() && bytes.size() != kSeatsSize) {
        logError("halma's stored seats are {} bytes long instead of {}", bytes.size(), kSeatsSize);
        haveInCompleteGame_ = false;
        return;
    }

    GameRecord stored = bytes.empty() ? level_ : decodeSeats(bytes);
    // The choice of who sits where is taken over even when no game is open, but only if the stored
    // numbers are known types.
    if (stored.hasKnownPlayerTypes()) setGamePlayerTypes(stored.getPlayerTypes());
    if (!haveInCompleteGame_) return;

    stored.gameStep = store.getInt(kStepKey);
    stored.startPlayerIndex = store.getInt(kStartSeatKey, level_.startPlayerIndex);
    stored.curPlayerIndex = store.getInt(kCurrentSeatKey);
    // Until this test passes level_ keeps its own position, so a damaged record never replaces it
    // as a whole.
    if (stored.isResumable()) {
        level_ = stored;
    } else {
        logError("halma's saved game is damaged, and is not offered");
        // This changes the flag in memory only; the store follows at the next saveData or
        // writeLevelData.
        haveInCompleteGame_ = false;
    }
}

void GameData::writeLevelData(const GameRecord& game) const {
    Store& store = *Store::getInstance();
    store.setBytes(kSeatsKey, encodeSeats(game));
    store.setInt(kStepKey, game.gameStep);
    store.setInt(kStartSeatKey, game.startPlayerIndex);
    store.setInt(kCurrentSeatKey, game.curPlayerIndex);
    // The flag is written with the position, before the one flush, so callers must have set it by
    // now.
    store.setBool(kUnfinishedKey, haveInCompleteGame_);
    store.flush();
}

}  // namespace nqhalma
