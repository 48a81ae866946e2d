// A button that shows one of several others. A tap moves on to the next before the callback runs.
#pragma once

#include <vector>

#include "engine/widgets/MenuItem.h"

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    /// The faces' own callbacks are never called.
    MenuItemToggle(std::vector<MenuItem*> faces, Callback callback);

    int getSelectedIndex() const { return index_; }
    void setSelectedIndex(int index);

    void selected() override { faces_[index_]->selected(); }
    void unselected() override { faces_[index_]->unselected(); }
    void activate() override;

private:
    std::vector<MenuItem*> faces_;
    int index_ = 0;
};

}  // namespace engine
