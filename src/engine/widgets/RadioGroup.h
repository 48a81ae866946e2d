// Radio buttons of which exactly one is selected: the first, until another is. They are the group's children, and it
// has no size of its own, so their positions are those of its parent.
#pragma once

#include "engine/widgets/CheckBox.h"

namespace engine {

class RadioGroup : public Node {
public:
    /// `onChosen` is called when a tap moves the selection to the new button.
    CheckBox* addButton(Node* box, Node* mark, std::function<void()> onChosen);
    void select(const CheckBox* button);
};

}  // namespace engine
