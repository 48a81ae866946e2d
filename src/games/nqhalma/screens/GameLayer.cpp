/*
 * Builds the table around the board and passes the buttons' wishes on to the board, the dialogs
 * and the sound engine. Pausing stops the board before the pause dialog opens, and that dialog
 * comes back through `resumeGame` and `restartGame`. The board is a singleton that lives as long
 * as this layer, whose destructor releases it.
 */
#include "games/nqhalma/screens/GameLayer.h"

#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/GameBoard.h"
#include "games/nqhalma/screens/HelpLayer.h"
#include "games/nqhalma/screens/PauseLayer.h"
#include "games/nqhalma/screens/Resources.h"
#include "promo/NqBtnAdNode.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shared/NqSoundEngine.h"
#include "shell/PlatformHandler.h"

using namespace engine;

namespace nqhalma {
namespace {

// The values are indices into the toggle's faces, so they must keep the order in which `init`
// lists those.
enum MusicFace { kMusicOn, kMusicOff };

constexpr TextStyle kRoundTitleStyle{.font = kFont, .size = 40, .outline = {{90, 37, 29}, 4}};
constexpr TextStyle kRoundStyle{.font = kFont, .size = 40, .color = {250, 85, 28}, .outline = {kWhite, 4}};

}  // namespace

GameLayer::~GameLayer() {
    GameBoard::releaseInstance();
}

bool GameLayer::init() {
    auto* background = place(this, sprite(kBackground));
    board_ = place(background, GameBoard::getInstance(), {0.5f, 0.52f});

    addButton(background, {"btn_pause.png"}, {0.15f, 0.95f}, [this] { onPause(); });
    addButton(background, {"btn_help.png"}, {0.85f, 0.12f}, onHelp);
    const std::vector<MenuItem*> faces{makeButton({"btn_sound_on.png"}, {}), makeButton({"btn_sound_off.png"}, {})};
    music_ = addItem(background, create<MenuItemToggle>(faces, [this] { onMusic(); }), {0.85f, 0.95f});
    music_->setSelectedIndex(GameData::getInstance()->getMusicOn() ? kMusicOn : kMusicOff);

    // The title ends at the middle and the number starts just right of it, so going from 9 to 10
    // moves neither.
    place(background, anchored(localLabel("str_step", kRoundTitleStyle), {1, 0.5f}), {0.5f, 0.95f});
    round_ = place(background, anchored(localLabel("0", kRoundStyle), {0, 0.5f}), {0.55f, 0.95f});
    place(background, localSprite("game_logo.png"), {0.5f, 0.06f});
    addButtonAd(this, {0.15f, 0.1f});

    // The round is polled, so the label drops back to 0 during a new deal without the board having
    // to report it.
    schedule("updateGameStep", 0, [this](float) { updateGameStep(); });
    // The result can open over the help.
    routeBackKey(
        this, [this] { onPause(); }, PopupOrder::LastOpened);
    return true;
}

void GameLayer::resumeGame() {
    board_->resumeGame();
}

void GameLayer::restartGame() {
    board_->restartGame();
}

void GameLayer::onEnter() {
    PlatformHandler::loadInterstitial();
}

void GameLayer::onPause() {
    playButtonSound();
    board_->pauseGame();
    openDialog<PauseLayer>();
    PlatformHandler::showInterstitial();
}

// The board is not paused here: computer seats play on beneath the help.
void GameLayer::onHelp() {
    playButtonSound();
    openDialog<HelpLayer>();
}

void GameLayer::onMusic() {
    playButtonSound();
    // The toggle has already switched when this runs, so the index is the new choice.
    const bool isOn = music_->getSelectedIndex() == kMusicOn;
    if (isOn) {
        NqSoundEngine::playBGM("res/halma/sound/bgm.mp3", true);
    } else {
        NqSoundEngine::stopBGM();
    }
    GameData::getInstance()->setMusicOn(isOn);
    GameData::getInstance()->saveData();
}

void GameLayer::updateGameStep() {
    round_->setText(std::to_string(board_->getGameStep()));
}

}  // namespace nqhalma
