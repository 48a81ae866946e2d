/*
 * Forwards presses to the face that shows, and takes the size of that face with each change.
 */
#include "engine/widgets/MenuItemToggle.h"

namespace engine {

MenuItemToggle::MenuItemToggle(std::vector<MenuItem*> faces, Callback callback)
    : MenuItem(std::move(callback)), faces_(std::move(faces)) {
    for (MenuItem* face : faces_) {
        addChild(face)->setPosition(face->getContentSize().at(kCenter));
        face->setVisible(false);
    }
    // Reads `faces_[0]`, so there must be at least one face.
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    // Released before it is hidden, or it would still look pressed when its turn comes again.
    faces_[index_]->unselected();
    faces_[index_]->setVisible(false);
    index_ = index;
    faces_[index_]->setVisible(true);
    setContentSize(faces_[index_]->getContentSize());
}

void MenuItemToggle::activate() {
    setSelectedIndex((index_ + 1) % static_cast<int>(faces_.size()));
    MenuItem::activate();
}

}  // namespace engine
