#include "games/nqsudoku/screens/MainScene.h"

#include "engine/Stage.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/GameLayer.h"
#include "games/nqsudoku/screens/MenuLayer.h"
#include "games/nqsudoku/screens/ShieldLayer.h"
#include "games/nqsudoku/screens/Sounds.h"

using namespace engine;

namespace nqsudoku {
namespace {

/// The play screen and the records go with the menu. Its destructor cannot release them: a removed menu lives to the
/// end of the frame, when they are already those of its successor.
void releaseMenuSingletons() {
    GameLayer::releaseInstance();
    GameData::releaseInstance();
}

}  // namespace

MainScene::MainScene() : pictures_{"res/sudoku/pic/game_ui.plist", kGridPicture, kTitlePicture, kPaperPicture} {
    setBackKeyHandler([this] { onKeyHandler(); });
}

MainScene::~MainScene() {
    releaseMenuSingletons();
}

MainScene* MainScene::running() {
    return static_cast<MainScene*>(runningScene());
}

bool MainScene::init() {
    addBackground(this);
    layerStack_ = {addChild(create<MenuLayer>())};
    return true;
}

void MainScene::onEnter() {
    NqSoundEngine::playBGM("res/sudoku/music/bgm.mp3", true);
}

void MainScene::onQuit() {
    // As the back key's way out of a level, which keeps it for later.
    if (GameLayer* game = GameLayer::findInstance()) game->suspendLevel();
}

void MainScene::pushBackNewLayer(LayerMoveHandler* layer) {
    beginSlide();
    layerStack_.back()->layerMoveUp();
    layer->layerMoveUp();
    layerStack_.push_back(layer);
}

void MainScene::popLayer() {
    beginSlide();
    layerStack_.back()->layerMoveDown(true);
    layerStack_.pop_back();
    layerStack_.back()->layerMoveDown(false);
}

void MainScene::reset() {
    removeAllChildren();
    releaseMenuSingletons();
    init();
}

void MainScene::onKeyHandler() {
    if (!isLayerMoving_) layerStack_.back()->keyBackHandler();
}

void MainScene::beginSlide() {
    isLayerMoving_ = true;
    scheduleOnce("layerStopMoving", kSlideSeconds, [this] { isLayerMoving_ = false; });
    NqSoundEngine::playGameEffect(kSwipeEffect);
    addChild(create<ShieldLayer>());
    // The shield stops new touches only; a finger that is already on a button must not press it after its screen has
    // gone.
    Stage::getInstance()->cancelTouches();
}

}  // namespace nqsudoku
