/*
 * Shows one cell as either a digit tile or a set of notes, with a highlight above. number_ decides
 * which: while it is 0 notes can be shown, and setNumber clears them before it reveals the tile.
 * Digits given at construction appear without the burst that setNumber adds.
 */
#include "games/nqsudoku/screens/SudokuNumber.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/Sounds.h"
#include "shared/NqTools.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr int kNotesPerLine = 3;
// Two full lines.
constexpr int kMostNotes = 2 * kNotesPerLine;
constexpr Color kNoteColor{74, 26, 11};
constexpr int kHighlightZ = 5;
constexpr float kSpinSeconds = 0.7f;

}  // namespace

SudokuNumber::SudokuNumber(int number) : tile_(sprite("number_bg.png")), noteLabels_(addChild(create<Node>())) {
    setContentSize(tile_->getContentSize());
    noteLabels_->setContentSize(getContentSize());
    place(this, tile_)->setVisible(false);
    highlight_ = place(this, sprite("select_number.png"), kCenter, kHighlightZ);
    resetHighLightState();
    if (number != 0) showTile(number);
}

void SudokuNumber::setNumber(int digit) {
    if (getIsFilledWithNumber()) return;
    // A filled cell reports no notes, so they go from the set as well as from the screen.
    notes_.clear();
    showNotes();
    showTile(digit);
    playerAddNumberEffect();
}

void SudokuNumber::addNoteNumber(int digit) {
    NqSoundEngine::playGameEffect(kNumberEffect);
    // erase returns 1 if the note was there, so a note can be removed even when all six places are
    // taken. A seventh is dropped, though the sound has played.
    if (notes_.erase(digit) == 0 && notes_.size() < kMostNotes) notes_.insert(digit);
    showNotes();
}

void SudokuNumber::rotateSudokuNumber() {
    tile_->runAction(actions::rotateBy(kSpinSeconds, 360));
}

void SudokuNumber::showTile(int digit) {
    number_ = digit;
    // The digit is a child of the tile, so it is hidden, shown and turned along with it.
    place(tile_, digitLabel(digit));
    tile_->setVisible(true);
}

void SudokuNumber::showNotes() {
    noteLabels_->removeAllChildren();

    // They share the middle three fifths of the cell's width, and shrink until a line is full.
    const int count = static_cast<int>(notes_.size());
    // With no notes this is 0, but then the loop that divides by it does not run.
    const int perLine = std::min(count, kNotesPerLine);
    const TextStyle style{.size = 40 - 5 * perLine, .color = kNoteColor};
    for (int index = 0; const int digit : notes_) {
        const int line = index / kNotesPerLine;
        // Two notes are drawn at size 30, at x 0.35 and 0.65 on the middle line. Five are drawn at
        // size 25: three at x 0.3, 0.5 and 0.7 at height 2/3, then two at 0.3 and 0.5 at height
        // 1/3. The set keeps them in rising order.
        const Vec2 at{0.2f + 0.6f * (index % kNotesPerLine + 0.5f) / perLine,
                      count <= kNotesPerLine ? 0.5f : (2 - line) / 3.0f};
        place(noteLabels_, label(NqTools::nqIntToStr(digit), style), at);
        ++index;
    }
}

void SudokuNumber::playerAddNumberEffect() const {
    auto* burst = create<ParticleSystem>("res/sudoku/pic/bubble_explode_effect.plist");
    // The burst hangs on the scene and not on the cell, so it is placed by the cell's centre in
    // the window.
    runningScene()->addChild(burst)->setPosition(getWorldCenter());
}

}  // namespace nqsudoku
