// A digit key. It can show how many of its digit the board has, and be marked as noted or as the hinted answer.
#pragma once

#include "engine/scene/Label.h"
#include "engine/widgets/MenuItemSprite.h"

namespace nqsudoku {

class NumberButton : public engine::MenuItemSprite {
public:
    NumberButton(int number, Callback callback);

    void showNumberCount(int count);
    void hideNumberCount() { count_->setVisible(false); }
    void setNumberCoverVisible(bool visible) { noteMark_->setVisible(visible); }
    void showNumberTips() { hintMark_->setVisible(true); }
    void hideNumberTips() { hintMark_->setVisible(false); }

private:
    engine::Node* addMark();

    engine::Label* count_;
    engine::Node* noteMark_;
    engine::Node* hintMark_;
};

}  // namespace nqsudoku
