// Halma's options, its seats, and the one unfinished game. It lives as long as the program.
#pragma once

#include "engine/core/Singleton.h"
#include "games/nqhalma/rules/GameRecord.h"

namespace nqhalma {

class GameData : public engine::Singleton<GameData> {
public:
    GameData();

    // The options are stored by `saveData`.
    bool getMusicOn() const { return musicOn_; }
    void setMusicOn(bool on) { musicOn_ = on; }
    /// Whether the help still opens by itself.
    bool getIsNeedGuid() const { return isNeedGuid_; }
    void setIsNeedGuid(bool isNeeded) { isNeedGuid_ = isNeeded; }
    bool getAllowTips() const { return allowTips_; }
    void setAllowTips(bool allow) { allowTips_ = allow; }
    bool getAllowTrack() const { return allowTrack_; }
    void setAllowTrack(bool allow) { allowTrack_ = allow; }
    void saveData() const;

    bool getHaveInCompleteGame() const { return haveInCompleteGame_; }
    /// The game that the board deals: the unfinished one, or else a new one with the chosen seats.
    const GameRecord& getLevelData() const { return level_; }
    const PlayerData& getPlayerDataByPlayerIndex(int seat) const { return level_.seats[seat]; }
    /// The seats reach the store with the next saved or cleared game.
    void setGamePlayerTypes(const PlayerTypes& types) { level_ = GameRecord::newGame(types); }
    /// Sends every marble home, in memory only.
    void resetLevelData() { setGamePlayerTypes(level_.getPlayerTypes()); }
    /// A game in which nobody has moved yet is not saved.
    void saveLevelData(const GameRecord& game);
    void clearLevelData();

private:
    void readLevelData();
    void writeLevelData(const GameRecord& game) const;

    bool musicOn_;
    bool isNeedGuid_;
    bool allowTips_;
    bool allowTrack_;
    bool haveInCompleteGame_;
    GameRecord level_;
};

}  // namespace nqhalma
