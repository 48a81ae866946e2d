// One cell of the board: a tile with its digit once it is filled, and until then up to six pencil notes.
#pragma once

#include <set>

#include "engine/scene/Node.h"

namespace nqsudoku {

class SudokuNumber : public engine::Node {
public:
    /// 0 makes an empty cell.
    explicit SudokuNumber(int number);

    int getNumber() const { return number_; }
    bool getIsFilledWithNumber() const { return number_ != 0; }
    /// Fills an empty cell, with a burst.
    void setNumber(int digit);

    /// Adds the note if there is room, or takes it away if it is there.
    void addNoteNumber(int digit);
    const std::set<int>& getNoteNumbers() const { return notes_; }

    void showHightLight() { highlight_->setVisible(getIsFilledWithNumber()); }
    void resetHighLightState() { highlight_->setVisible(false); }
    void rotateSudokuNumber();

    engine::Vec2 getWorldCenter() const { return toWorld(getContentSize().at(engine::kCenter)); }

private:
    void showTile(int digit);
    void showNotes();
    void playerAddNumberEffect() const;

    int number_ = 0;
    std::set<int> notes_;
    engine::Node* tile_;
    engine::Node* noteLabels_;
    engine::Node* highlight_;
};

}  // namespace nqsudoku
