// Pages side by side, of which one shows. A drag or `scrollToPage` turns them.
#pragma once

#include "engine/widgets/DragView.h"

namespace engine {

class PageView : public DragView {
public:
    explicit PageView(Size size) : DragView(size) {}

    /// The page's lower-left corner goes to that of the view.
    void addPage(Node* page);

    /// The page that shows, or that the view is on its way to.
    int getCurrentPage() const { return current_; }
    /// Animated. A page that does not exist is ignored.
    void scrollToPage(int index);
    /// The same at once.
    void jumpToPage(int index);
    /// Called whenever another page becomes the current one.
    void setTurnHandler(std::function<void()> handler) { turnHandler_ = std::move(handler); }

private:
    void onGrab() override;
    void onDrag(Vec2 offset) override;
    void onRelease(Vec2 velocity) override;

    int getPageCount() const { return static_cast<int>(getContent()->getChildren().size()); }
    float getOffsetOf(int page) const { return -static_cast<float>(page) * getContentSize().width; }

    int current_ = 0;
    float dragged_ = 0;
    std::function<void()> turnHandler_;
};

}  // namespace engine
