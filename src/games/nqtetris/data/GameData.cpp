/*
 * Loads the record from the Store and writes it back in separately callable parts. The game in
 * progress is read and written by SavedGame, while options, best scores and ranking are handled
 * here. Changes to the running game notify the listeners but store nothing. Setters only fill the
 * Store; saveCurrentLeveData does the flush, and saveData ends with it, so whatever must reach the
 * disk has to be set before.
 */
#include "games/nqtetris/data/GameData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "shared/StoredNumbers.h"

using namespace engine;

namespace nqtetris {
namespace {

/// Chinese chess sets this too, so it does not tell whether the other keys are there.
constexpr std::string_view kFirstRunKey = "isHavaSaveFileXml_pdk";
// These strings are how existing records are found, so changing one would lose the value stored
// under it.
constexpr std::string_view kGesturesKey = "tetrisdfpjewlksdipklw32e";
constexpr std::string_view kShadowKey = "tetrissdoikjwseduowenk";
constexpr std::string_view kNeedHelpKey = "terisdakljfaeikldkkhelp";
constexpr std::string_view kBestScoreStem = "tetrisweouhnjelkdusojlk";
constexpr std::string_view kRankCountKey = "teriseqsdouoiwnlkl";
constexpr std::string_view kRankNameStem = "terise90ujlkjwljklje";
constexpr std::string_view kRankScoreStem = "teriseq98uolsjdljklkjj";

constexpr int kStoredRanks = 10;

std::string indexed(std::string_view stem, int index) {
    return fmt::format("{}{}", stem, index);
}

}  // namespace

void GameData::readData() {
    Store& store = *Store::getInstance();
    // Passing the member as the fallback keeps its initial value when nothing is stored.
    isUseGuesture_ = store.getBool(kGesturesKey, isUseGuesture_);
    isUsePredict_ = store.getBool(kShadowKey, isUsePredict_);
    isNeedHelp_ = store.getBool(kNeedHelpKey, isNeedHelp_);
    for (int mode = 0; mode < kModeCount; ++mode) {
        bestScores_[mode] = readEncoded(indexed(kBestScoreStem, mode), 0, 0, kLargestFigure);
    }
    game_ = SavedGame::read();
    readPlayerRankData();

    // The first start writes the defaults out once. The ranking is not part of that.
    if (store.getInt(kFirstRunKey) == 0) {
        store.setInt(kFirstRunKey, 1);
        saveData();
    }
}

void GameData::readPlayerRankData() {
    const Store& store = *Store::getInstance();
    int count = store.getInt(kRankCountKey);
    if (count < 0 || count > kStoredRanks) {
        logError("the stored value {} is damaged: the ranking cannot have {} entries", kRankCountKey, count);
        count = 0;
        while (count < kStoredRanks && store.contains(indexed(kRankScoreStem, count))) ++count;
    }
    for (int i = 0; i < count; ++i) {
        // Inserting by score restores the order even if the stored entries are out of order.
        insertRankItem(store.getString(indexed(kRankNameStem, i)), store.getInt(indexed(kRankScoreStem, i)));
    }
}

void GameData::saveData() const {
    Store& store = *Store::getInstance();
    store.setBool(kGesturesKey, isUseGuesture_);
    store.setBool(kShadowKey, isUsePredict_);
    store.setBool(kNeedHelpKey, isNeedHelp_);
    for (int mode = 0; mode < kModeCount; ++mode) writeEncoded(indexed(kBestScoreStem, mode), bestScores_[mode]);
    saveCurrentLeveData();
}

void GameData::saveCurrentLeveData() const {
    game_.write();
    Store::getInstance()->flush();
}

void GameData::savePlayerRankData() const {
    Store& store = *Store::getInstance();
    // The list in memory may grow longer, but only the ten highest scores are stored.
    const int count = std::min(static_cast<int>(ranking_.size()), kStoredRanks);
    store.setInt(kRankCountKey, count);
    for (int i = 0; i < count; ++i) {
        store.setString(indexed(kRankNameStem, i), ranking_[i].name);
        store.setInt(indexed(kRankScoreStem, i), ranking_[i].score);
    }
}

void GameData::resetLevelData() {
    // Everything but the mode goes back to its initial value: figures and board alike.
    game_ = {.mode = game_.mode};
    dataChanged();
}

void GameData::addATetrisBlockHandler() {
    game_.progress.countPiece();
    dataChanged();
}

void GameData::cleanUpRowsHandler(int rows) {
    game_.progress.countRows(rows);
    dataChanged();
}

void GameData::insertRankItem(std::string name, int score) {
    // Finds the first entry with a lower score, so a tie goes behind the earlier ones. With 50,
    // 30, 30, 10 a new 30 goes in at index 3, before the 10.
    const auto place = std::ranges::upper_bound(ranking_, score, std::greater(), &RankItem::score);
    ranking_.insert(place, {std::move(name), score});
}

void GameData::gameOverHandler() {
    // Must come before game_ is replaced, because the level score is read from it.
    bestScores_.at(static_cast<int>(game_.mode)) = std::max(getBestScore(), getLevelScore());
    game_ = {.mode = game_.mode};
    // Has to precede saveData, whose flush then covers the ranking too.
    savePlayerRankData();
    saveData();
}

}  // namespace nqtetris
