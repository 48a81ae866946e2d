/*
 * Shows one mode's record and keeps it current while on screen. The constructor builds the fixed
 * parts and `setDifficulty` fills them; a change in the records leads back to `setDifficulty` when
 * the best score differs from the one shown.
 */
#include "games/nqsudoku/screens/HighScoreLayer.h"

#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "shared/NqTools.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr TextStyle kCaption = lettering(60, kTextBlue);
constexpr TextStyle kDigit = lettering(50, {38, 48, 94});
constexpr TextStyle kUnknown = lettering(50, {176, 148, 104});
constexpr Vec2 kPlaceInCell{0.47f, 0.47f};

}  // namespace

HighScoreLayer::HighScoreLayer(GAME_MODE mode) {
    addCard(this);
    modeLabel_ = place(this, anchored(label("", kCaption), {0.5f, 0}), {0.5f, 0.8f});
    grid_ = place(this, sprite(kGridPicture));
    scoreLabel_ = place(place(this, sprite("bg_best.png"), {0.5f, 0.2f}), label("", kCaption));
    // Must come last, as it writes to the labels and the grid created above.
    setDifficulty(mode);
}

void HighScoreLayer::onEnter() {
    GameData::getInstance()->addAListener(this);
}

void HighScoreLayer::onExit() {
    GameData::getInstance()->removeAListener(this);
}

void HighScoreLayer::datachangeHandler() {
    // The records also report changes that leave the score alone, such as a spent hint; the board
    // is not rebuilt for those.
    if (GameData::getInstance()->getMaxScoreByMode(mode_) != shownScore_) setDifficulty(mode_);
}

void HighScoreLayer::setDifficulty(GAME_MODE mode) {
    mode_ = mode;
    modeLabel_->setText(localText(kModeNameKeys[mode]));

    const GameData& records = *GameData::getInstance();
    shownScore_ = records.getMaxScoreByMode(mode_);
    scoreLabel_->setText(NqTools::nqIntToStr(shownScore_));

    const bool hasRecord = shownScore_ > 0;
    // Without a record each cell gets a question mark, in a colour of its own.
    const std::string board = hasRecord ? records.getGreatSudukuDataByMode(mode_) : std::string(kCellCount, '?');
    const Vec2 offset = sprite("select_number.png")->getContentSize().at(kPlaceInCell);
    // The old digits must go first, or the new ones would be drawn over them.
    grid_->removeAllChildren();
    for (int index = 0; const char symbol : board) {
        auto* cell = grid_->addChild(label({&symbol, 1}, hasRecord ? kDigit : kUnknown));
        cell->setPosition(cornerOf(Cell::at(index++), grid_->getContentSize()) + offset);
    }
}

}  // namespace nqsudoku
