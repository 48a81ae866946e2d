// The base of every modal dialog: it dims the screen, keeps touches from what lies beneath, and brings its panel in.
// One that is also a `KeyBackListener` carries the popup tag.
#pragma once

#include <string_view>

#include "engine/Stage.h"
#include "engine/scene/Sprite.h"
#include "shared/HeldPictures.h"

class Dialog : public engine::Layer {
public:
    enum class Entrance {
        None,
        Pop,   ///< From nothing to a little too large and back, in 0.4 s.
        Grow,  ///< From nothing, evenly, in 0.3 s.
    };

    struct Look {
        int dim = 140;  ///< The opacity of the black beneath it.
        Entrance entrance = Entrance::None;
    };

protected:
    /// The sheets and images that the dialog holds while it lives.
    Dialog(std::initializer_list<std::string_view> pictures = {}) : pictures_(pictures) {}

    using Layer::init;
    bool init(const Look& look);

    /// Adds a frame or file at fractions of the window, and starts its entrance. A file is held by the dialog.
    engine::Sprite* addPanel(std::string_view name, engine::Vec2 at = engine::kCenter);
    /// Calls `callback` when a touch that reaches the dialog is lifted outside `panel`.
    void onTouchOutside(const Node* panel, std::function<void()> callback);

private:
    HeldPictures pictures_;
    Entrance entrance_ = Entrance::None;
};

/// Builds a dialog and adds it to the running scene.
template <class T, class... Args>
T* openDialog(Args&&... args) {
    return engine::runningScene()->addChild(engine::create<T>(std::forward<Args>(args)...));
}
