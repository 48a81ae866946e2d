/*
 * Builds the game screen and keeps it in step with the board. The board calls back when the state
 * of play changes, which moves the turn marker and rewrites the counts and clocks; between those
 * calls a timer rewrites the clocks once a second. The home button and the back key share one
 * path, which halts the board and opens the pause dialog.
 */
#include "games/duel/GameLayer.h"

#include "engine/core/Scheduler.h"
#include "games/duel/PauseLayer.h"
#include "games/duel/Sounds.h"
#include "promo/NqBtnAdNode.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shared/NqTools.h"
#include "shell/PlatformHandler.h"

using namespace engine;

namespace duel {
namespace {

constexpr ButtonStyle kTopButton{.normal = "rect_menu_nor.png", .glow = "rect_menu_light.png"};
constexpr int kMenuZ = 2;
constexpr int kCountGlyphs = 10;
constexpr int kClockGlyphs = 11;

/// One player's share of the screen. Places are fractions of the background's width.
struct Seat {
    float plateX;
    float headX;
    float countX;
    float nameEndX;
    float iconX;
    std::string_view name;
    std::string_view digits;
    Color digitColor;
};

// The index is the board's player index: 0 is black and 1 is white. `kSeatColors` and
// `Look::heads` are read with the same index, so all three must keep this order.
constexpr Seat kSeats[] = {
    {0.25f, 0.14f, 0.138f, 0.41f, 0.4f, "str_player_1.png", kWhiteDigits, kWhite},
    {0.75f, 0.64f, 0.638f, 0.91f, 0.9f, "str_player_2.png", kBlackDigits, kBlack},
};

// From the middle of a plate, in fractions of the background's height.
constexpr float kNameDrop = 0.001f;
constexpr float kMarkerRise = 0.003f;

// The cast cuts off the fraction, so a sum a hair under 3 would otherwise read as 2.
std::string toClockText(double seconds) {
    // Ten ticks of the board's loop may add up to a hair less than a second.
    return NqTools::secondToStr(static_cast<int>(seconds + Scheduler::kTimeTolerance));
}

}  // namespace

// The order matters. The board must be in `board_` before the plates are added, because each plate
// reads its first count from it. The callback uses the clocks, the counts and the marker, so it
// relies on the board not reporting a change until all of them exist.
bool GameLayer::init(GameBoard* board, const Look& look) {
    look_ = look;
    background_ = place(this, sprite(kBackground));
    place(background_, localSprite("menu_title.png"), {0.5f, 0.945f});
    addClocks();

    board_ = place(background_, board);
    board_->setUpdatePlayerStateCallback([this] { updateCurrentControlState(); });

    menuOf(background_, kMenuZ);
    addButton(background_, kTopButton, sprite("icon_home.png"), {0.15f, 0.95f}, [this] { onMenu(); });
    addButton(background_, kTopButton, sprite("icon_help.png"), {0.85f, 0.95f}, [this] { onHelp(); });

    place(background_, sprite("game_split_line.png"), {0.48f, look_.splitLineY});
    addPlate(0);
    addPlate(1);
    turnMarker_ = place(background_, sprite("player_light.png"), {getPlateX(0), look_.plateY + kMarkerRise});

    addButtonAd(this, {0.85f, 0.83f});
    schedule("updateTime", 1, [this](float) { updateTime(); });
    routeBackKey(this, [this] { onMenu(); });
    return true;
}

void GameLayer::addPlate(int playerIndex) {
    const Seat& seat = kSeats[playerIndex];
    const float y = look_.plateY;
    place(background_, sprite("game_player_bg.png"), {seat.plateX, y});
    place(background_, sprite(look_.heads[playerIndex]), {seat.headX, y - kNameDrop});
    // Anchored at its right edge, so names of different widths end at the same place.
    place(background_, anchored(localSprite(seat.name), {1, 0.5f}), {seat.nameEndX, y - kNameDrop});

    const std::string count = NqTools::nqIntToStr(board_->getChessCount(kSeatColors[playerIndex]));
    auto* label = create<CharMapLabel>(count, seat.digits, kCountGlyphs);
    label->setColor(seat.digitColor);
    counts_[playerIndex] = place(background_, label, {seat.countX, y + kMarkerRise});
}

CharMapLabel* GameLayer::makeClock(std::string_view digits) {
    return create<CharMapLabel>(toClockText(0), digits, kClockGlyphs);
}

float GameLayer::getPlateX(int playerIndex) {
    return kSeats[playerIndex].plateX;
}

// The computer gets the other colour: a human who plays Black yields (false, true), so the
// computer's icon lands on the white seat.
void GameLayer::playerChooseColor(GameColor color) {
    board_->playerChooseColor(color);
    showPlayerIcon(color != GameColor::Black, color == GameColor::Black);
}

void GameLayer::doublePlayerBattle() {
    board_->doublePlayerBattle();
    showPlayerIcon(false, false);
}

void GameLayer::showPlayerIcon(bool isBlackComputer, bool isWhiteComputer) {
    const auto show = [this](const Seat& seat, bool isComputer) {
        place(this, sprite(isComputer ? "icon_ai.png" : "icon_player.png"), {seat.iconX, look_.seatIconY});
    };
    show(kSeats[0], isBlackComputer);
    show(kSeats[1], isWhiteComputer);
}

// Refreshing the clocks here too shows a new step's time at once, without waiting up to a second
// for the timer.
void GameLayer::updateCurrentControlState() {
    const float x = getPlateX(board_->getCurrentPlayerIndex());
    turnMarker_->setPosition(background_->getContentSize().at({x, look_.plateY + kMarkerRise}));
    for (const int index : {0, 1}) {
        counts_[index]->setText(NqTools::nqIntToStr(board_->getChessCount(kSeatColors[index])));
    }
    updateTime();
}

void GameLayer::updateTime() {
    gameClock_->setText(toClockText(board_->getGameTime()));
    stepClock_->setText(toClockText(board_->getCurrentStepTime()));
}

// The board stops before the dialog opens, so no play goes on beneath it. `resumeGame` is the
// counterpart that the dialog calls.
void GameLayer::onMenu() {
    click();
    board_->exit();
    openDialog<PauseLayer>(*this);
    PlatformHandler::showInterstitial();
}

void GameLayer::onHelp() const {
    click();
    openHelp();
}

}  // namespace duel
