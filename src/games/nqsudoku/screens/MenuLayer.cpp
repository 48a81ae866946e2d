/*
 * Offers the modes and side pages, and turns a chosen mode into a running level. `moveMenuOut`
 * sends the title and panel away, then either starts a new level or, if the mode has a saved game,
 * asks through `PromptLayer` first. All ways lead to `showPlayScreen`, and `LevelData` must be set
 * up before it. From then on this layer stays as the parent of `GameLayer`, and the back key has
 * to suspend that level before leaving.
 */
#include "games/nqsudoku/screens/MenuLayer.h"

#include "engine/scene/Actions.h"
#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/data/LevelData.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/GameLayer.h"
#include "games/nqsudoku/screens/HelpLayer.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqsudoku/screens/PromptLayer.h"
#include "games/nqsudoku/screens/RankLayer.h"
#include "games/nqsudoku/screens/Sounds.h"
#include "shell/HallScene.h"

using namespace engine;
using namespace engine::actions;

namespace nqsudoku {
namespace {

// Lets `showPlayScreen` find the prompt again without a member that could outlive it.
constexpr int kPromptTag = 618805;

// Heights on a button, as fractions of its own.
constexpr float kFaceHeight = 0.52f;
constexpr float kLockHeight = 0.62f;
constexpr float kLockedNameHeight = 0.22f;
constexpr float kPressDepth = 0.08f;

constexpr float kLockedNameScale = 0.6f;
constexpr float kPopInterval = 0.1f;
constexpr float kPopSeconds = 0.5f;

// `depth` lowers the icon on the pressed face: with `kPressDepth` it moves from 0.52 to 0.44 of
// the button's height.
Sprite* iconPicture(std::string_view frame, std::string_view icon, float depth) {
    auto* picture = sprite(frame);
    place(picture, sprite(icon), {0.5f, kFaceHeight - depth});
    return picture;
}

Sprite* modePicture(std::string_view frame, GAME_MODE mode, bool isUnlocked, float depth) {
    auto* picture = sprite(frame);
    auto* name = localLabel(kModeNameKeys[mode], lettering(50));
    // On a locked mode the name moves down and shrinks to make room for the lock above it.
    place(picture, name, {0.5f, (isUnlocked ? kFaceHeight : kLockedNameHeight) - depth});
    if (!isUnlocked) {
        name->setScale(kLockedNameScale);
        place(picture, sprite("icon_menu_lock.png"), {0.5f, kLockHeight - depth});
    }
    return picture;
}

// Buttons start invisible at scale 0 and grow one after another. With the eight of `addButtons`
// the last waits 0.7 seconds and is done after 1.2.
void popUpInTurn(const Menu& menu) {
    float wait = 0;
    for (Node* button : menu.getChildren()) {
        button->setScale(0);
        button->runAction(sequence({delay(wait), easeBackOut(scaleTo(kPopSeconds, 1))}));
        wait += kPopInterval;
    }
}

}  // namespace

bool MenuLayer::init() {
    title_ = place(this, sprite(kTitlePicture), {0.5f, 0.85f});
    panel_ = place(this, sprite(kPanelPicture), {0.5f, 0.4f});

    addButtons();
    popUpInTurn(*menuOf(panel_));

    GameData::getInstance()->setInGame(false);
    return true;
}

void MenuLayer::layerMoveDown(bool remove) {
    SlidingLayer::layerMoveDown(remove);
    // With a play screen present, the title and panel have been sent off to remove themselves, so
    // `panel_` must not be touched.
    if (GameLayer::findInstance()) return;

    // The records may have been reset meanwhile, which locks modes again.
    panel_->removeAllChildren();
    addButtons();
}

void MenuLayer::addButtons() {
    addIconButton("icon_menu_home.png", {0.18f, 0.81f}, returnToHall);
    addModeButton(kEasy, {0.5f, 0.81f});
    addIconButton("icon_menu_help.png", {0.82f, 0.81f}, [this] { onHelp(); });
    addModeButton(kNormal, {0.18f, 0.49f});
    // The start button is a second way into the easy mode.
    addIconButton("icon_menu_start.png", {0.5f, 0.49f}, [this] { moveMenuOut(kEasy); });
    addModeButton(kHard, {0.82f, 0.49f});
    addIconButton("icon_menu_rank.png", {0.18f, 0.17f}, [this] { onRank(); });
    addModeButton(kExpert, {0.5f, 0.17f});
}

void MenuLayer::addIconButton(std::string_view icon, Vec2 at, MenuItem::Callback callback) {
    addClickingButton(panel_, iconPicture("btn_menu_white_nor.png", icon, 0),
                      iconPicture("btn_menu_white_dow.png", icon, kPressDepth), at, std::move(callback));
}

void MenuLayer::addModeButton(GAME_MODE mode, Vec2 at) {
    // Read only while building, which is why the buttons are made anew when the locks may have
    // changed.
    const bool isUnlocked = GameData::getInstance()->getSudokuModeUnlockState(mode);
    auto* normal = modePicture("btn_menu_black_nor.png", mode, isUnlocked, 0);
    auto* pressed = modePicture("btn_menu_black_dow.png", mode, isUnlocked, kPressDepth);
    addClickingButton(panel_, normal, pressed, at, [this, mode] { moveMenuOut(mode); })->setEnabled(isUnlocked);
}

void MenuLayer::keyBackHandler() {
    NqSoundEngine::playGameEffect(kButtonEffect);
    GameLayer* game = GameLayer::findInstance();
    // When suspending lands the winning digit, the result screen has just been pushed, and the
    // player stays to see it.
    if (!game || game->suspendLevel()) returnToHall();
}

void MenuLayer::onHelp() {
    MainScene::running()->pushBackNewLayer(create<HelpLayer>());
}

void MenuLayer::onRank() {
    auto* ranking = create<RankLayer>();
    ranking->setPageIndex(PAGE_INDEX::BestScores);
    MainScene::running()->pushBackNewLayer(ranking);
}

void MenuLayer::moveMenuOut(GAME_MODE mode) {
    menuOf(panel_)->exit();  // no second choice while it slides out
    // Both nodes remove themselves after the slide, so `title_` and `panel_` are not to be used
    // after this.
    title_->runAction(sequence({moveBy(kSlideSeconds, kWindowSize.at({0, 0.25f})), removeSelf()}));
    panel_->runAction(sequence({moveBy(kSlideSeconds, kWindowSize.at({-1, 0})), removeSelf()}));

    selectedMode_ = mode;
    // An empty board means that the mode has no saved game, so there is nothing to ask.
    if (GameData::getInstance()->getUserSudokuDataByMode(mode).board.empty()) {
        LevelData::getInstance()->setCurrentLevelOf(mode);
        showPlayScreen();
    } else {
        showPrompt();
    }
}

void MenuLayer::showPrompt() {
    NqSoundEngine::playGameEffect(kSwipeEffect);
    auto* prompt = create<PromptLayer>();
    prompt->setTag(kPromptTag);
    prompt->setInfo(
        "info_continue", [this] { onOk(); }, [this] { onRestart(); });
    prompt->moveIn(this);
}

void MenuLayer::onOk() {
    LevelData::getInstance()->setCurrentLevelOf(selectedMode_);
    // Loads the saved game into the level that the line above has selected, so the two calls
    // cannot be swapped.
    LevelData::getInstance()->loadUserSudokuData();
    showPlayScreen();
}

void MenuLayer::onRestart() {
    // Starting over also refills the hints, whereas continuing keeps the number left.
    GameData::getInstance()->setSudokuTipsToolCount(GameData::kFullHints);
    GameData::getInstance()->clearUserSudokuDataByMode(selectedMode_);
    LevelData::getInstance()->setCurrentLevelOf(selectedMode_);
    showPlayScreen();
}

void MenuLayer::showPlayScreen() {
    // The level must be ready by now, because `GameLayer` reads its score, errors and time while
    // it is being built.
    addChild(GameLayer::getInstance());
    // There is no prompt when the mode had no saved game, and the lookup then yields null.
    if (auto* prompt = static_cast<PromptLayer*>(getChildByTag(kPromptTag))) prompt->moveOut();
}

}  // namespace nqsudoku
