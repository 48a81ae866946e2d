/*
 * Selects by walking over the group's children, so the check boxes themselves hold the selection
 * and the group keeps no index.
 */
#include "engine/widgets/RadioGroup.h"

namespace engine {
namespace {

class RadioButton : public CheckBox {
public:
    RadioButton(RadioGroup& group, Node* box, Node* mark, std::function<void()> onChosen)
        : CheckBox(box, mark, nullptr), group_(group), onChosen_(std::move(onChosen)) {}

private:
    void onTap() override {
        // A tap on the selected button neither clears it nor calls `onChosen_` again.
        if (isSelected()) return;
        group_.select(this);
        onChosen_();
    }

    RadioGroup& group_;
    std::function<void()> onChosen_;
};

}  // namespace

CheckBox* RadioGroup::addButton(Node* box, Node* mark, std::function<void()> onChosen) {
    auto* button = addChild(create<RadioButton>(*this, box, mark, std::move(onChosen)));
    // The button is a child already, so a count of 1 means that it is the first.
    button->setSelected(getChildren().size() == 1);
    return button;
}

void RadioGroup::select(const CheckBox* button) {
    for (Node* child : getChildren()) {
        if (auto* each = dynamic_cast<CheckBox*>(child)) each->setSelected(each == button);
    }
}

}  // namespace engine
