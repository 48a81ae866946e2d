// Sudoku's one scene: a stack of sliding screens with the menu at the bottom. The play screen is no entry; it lies
// inside the menu and moves with it.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "games/nqsudoku/screens/LayerMoveHandler.h"
#include "shared/HeldPictures.h"

namespace nqsudoku {

class MainScene : public engine::Scene {
public:
    MainScene();
    ~MainScene() override;

    /// For the screens, which exist only while this is the running scene.
    static MainScene* running();

    bool init() override;

    void pushBackNewLayer(LayerMoveHandler* layer);
    void popLayer();
    /// Throws every screen away, and starts again from a new menu and the stored records.
    void reset();

private:
    void onEnter() override;
    void onQuit() override;
    void onKeyHandler();
    void beginSlide();

    HeldPictures pictures_;
    std::vector<LayerMoveHandler*> layerStack_;  ///< Bottom first. The screens are owned as children.
    bool isLayerMoving_ = false;
};

}  // namespace nqsudoku
