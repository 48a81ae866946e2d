/*
 * Loads and stores the two settings as plain integers, so the order of each enum's values is part
 * of the stored format.
 */
#include "games/duel/GameData.h"

#include "engine/io/Store.h"
#include "shared/StoredNumbers.h"

namespace duel {
namespace {

template <class Choice>
Choice readChoice(std::string_view key, Choice last) {
    return static_cast<Choice>(readEncoded(key, 0, 0, static_cast<int>(last)));
}

}  // namespace

void GameData::readData() {
    level_ = readChoice(keys_.level, GameLevel::Senior);
    firstOrder_ = readChoice(keys_.firstOrder, OrderType::Random);
}

void GameData::saveData() const {
    writeEncoded(keys_.level, static_cast<int>(level_));
    writeEncoded(keys_.firstOrder, static_cast<int>(firstOrder_));
    // One flush after both writes sends them to the store together.
    engine::Store::getInstance()->flush();
}

}  // namespace duel
