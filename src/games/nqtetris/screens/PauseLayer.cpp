/*
 * Builds both sides of the pause card at once, with the options panel hidden until `onSet` turns
 * the two panels and swaps which one is visible. `GameLayer` pauses the board when it opens this
 * dialog. Closing it from either side, or with the back key, resumes the game through `GameLayer`,
 * while a restart or the way to the hall leaves the paused game behind.
 */
#include "games/nqtetris/screens/PauseLayer.h"

#include "engine/scene/Actions.h"
#include "engine/widgets/CheckBox.h"
#include "games/nqtetris/data/GameData.h"
#include "games/nqtetris/screens/GameLayer.h"
#include "games/nqtetris/screens/HelpLayer.h"
#include "games/nqtetris/screens/Resources.h"
#include "shared/Layout.h"
#include "shell/HallScene.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr std::string_view kSwitchOffImage = "res/tetris/pic/option_checkbox_nor.png";
constexpr std::string_view kSwitchOnImage = "res/tetris/pic/option_checkbox_down.png";
constexpr ButtonStyle kButton{.normal = "btn_pause_green.png", .glow = "btn_pause_light.png"};
constexpr ButtonStyle kCloseButton{.normal = "btn_option_close_nor.png", .pressed = "btn_option_close_dow.png"};
constexpr float kTurnSeconds = 0.5f;

struct Option {
    std::string_view caption;
    bool isOn;
    void (*onSelect)(bool);
};

// Saved at once, so the choice does not depend on how the game is left.
void onSelectGusture(bool on) {
    GameData::getInstance()->setIsUseGuesture(on);
    GameData::getInstance()->saveData();
}

void onSelectBlockShadow(bool on) {
    GameData::getInstance()->setIsUsePredict(on);
    GameData::getInstance()->saveData();
}

}  // namespace

PauseLayer::PauseLayer()
    : PanelDialog({"res/tetris/pic/pause.plist", "res/tetris/pic/option.plist", kInnerBoardImage, kSwitchOffImage,
                   kSwitchOnImage}) {}

bool PauseLayer::init() {
    if (!PanelDialog::init()) return false;

    pausePanel_ = addPanel(kPanelImage);
    pauseBoard_ = furnish(pausePanel_, "str_pause.png");
    addWideButton(pauseBoard_, kButton, "str_continue_game.png", 0.83f, [this] { onResume(); });
    addWideButton(pauseBoard_, kButton, "str_restart_game.png", 0.665f, [this] { onRestart(); });
    addWideButton(pauseBoard_, kButton, "str_setting.png", 0.5f, [this] { onSet(); });
    addWideButton(pauseBoard_, kButton, "str_help.png", 0.335f, onHelp);
    addWideButton(pauseBoard_, kButton, "str_back_hall.png", 0.17f, onBackHall);
    setBgBack();
    return true;
}

void PauseLayer::setBgBack() {
    optionsPanel_ = place(this, sprite(kPanelImage));
    // This panel is added after the pause panel and would otherwise cover it.
    optionsPanel_->setVisible(false);
    optionsPanel_->setScale({-1, 1});  // so that it reads the right way round once it is turned
    auto* board = furnish(optionsPanel_, "str_option.png");
    addButton(optionsPanel_, kCloseButton, {0.96f, 0.98f}, [this] { onResume(); });

    // The first two switches change the record, the last two go straight to the sound engine.
    const Option options[] = {
        {"str_use_guesture.png", GameData::getInstance()->getIsUseGuesture(), onSelectGusture},
        {"str_use_predict.png", GameData::getInstance()->getIsUsePredict(), onSelectBlockShadow},
        {"str_music.png", NqSoundEngine::isBGMEnable(), NqSoundEngine::setBGMEnable},
        {"str_effect.png", NqSoundEngine::isEffectEnable(), NqSoundEngine::setEffectEnable},
    };
    for (int row = 0; const Option& option : options) {
        // The option is captured by copy, because the array is gone by the time a switch is
        // touched.
        auto* box = create<CheckBox>(sprite(kSwitchOffImage), sprite(kSwitchOnImage), [option](bool on) {
            playClick();
            option.onSelect(on);
        });
        place(board, box, inRow(row, {0.8f, 0.85f}))->setSelected(option.isOn);
        // `row` advances only here, after the box has used it, so box and caption share a row.
        addRow(board, row++, option.caption, "option_split_line.png");
    }
}

// Closing comes first, and `resumeGame` is reached through the singleton, so nothing depends on
// the removed dialog.
void PauseLayer::onResume() {
    onClose();
    GameLayer::getInstance()->resumeGame();
}

void PauseLayer::onRestart() {
    onClose();
    GameLayer::getInstance()->restartGame();
}

void PauseLayer::onSet() {
    playClick();
    menuOf(pauseBoard_)->exit();  // a second click must not restart the turn, or the game
    using namespace actions;
    // After 0.25 of the 0.5 seconds both panels stand edge-on, which hides the swap from one to
    // the other.
    optionsPanel_->runAction(spawn({flip(kTurnSeconds, -180), sequence({delay(kTurnSeconds / 2), show()})}));
    pausePanel_->runAction(spawn({flip(kTurnSeconds, 180), sequence({delay(kTurnSeconds / 2), hide()})}));
}

// The help page opens over this dialog, which stays, so returning from it finds the game still
// paused.
void PauseLayer::onHelp() {
    playClick();
    openDialog<HelpLayer>();
}

void PauseLayer::onBackHall() {
    playClick();
    // The board was saved when it was paused, so only the record remains to be written before
    // leaving.
    GameData::getInstance()->saveData();
    returnToHall();
}

}  // namespace nqtetris
