/*
 * Lets a person set up a game: who sits at each seat, the fly number and the style of the planes.
 * While the dialog is open the toggles themselves hold the choices: `init` sets them from
 * `GameData`, taps change them, and `onStart` reads them back and stores them before it makes the
 * game scene. A seat is one toggle with three faces; the other two settings are rows of toggles
 * with two faces, kept so that one in each row is chosen. Closing the dialog stores nothing.
 */
#include "games/nqludo/screens/SettingLayer.h"

#include <fmt/core.h>

#include <span>

#include "engine/scene/Actions.h"
#include "games/nqludo/data/GameData.h"
#include "games/nqludo/rules/Referee.h"
#include "games/nqludo/screens/GameScene.h"
#include "games/nqludo/screens/Resources.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shared/NqMenuItemSprite.h"
#include "shared/NqPlatformHandler.h"
#include "shared/NqSoundEngine.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqludo {
namespace {

using Toggles = std::span<MenuItemToggle* const>;

constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
constexpr int kMenuZOrder = 2;

constexpr float kColumns[] = {0.2f, 0.4f, 0.6f, 0.8f};

// An entry's place in this table is the value that `onStart` casts to `FlyNumber`, so reordering
// the entries would change what each button means.
constexpr struct {
    std::string_view frame;
    float x;
} kFlyNumberButtons[kFlyNumberCount] = {
    {"fly_135.png", 0.225f}, {"fly_246.png", 0.41f}, {"fly_56.png", 0.59f}, {"fly_6.png", 0.775f}};

// The faces of a toggle in a row of which one is chosen.
constexpr int kChosenFace = 0;
constexpr int kOtherFace = 1;

// The pictures become faces 0, 1 and so on in the order given, so callers must keep to the order
// that `kChosenFace` or `PlayerType` expects. The faces get empty callbacks, as the toggle's own
// callback answers the tap.
MenuItemToggle* toggle(std::initializer_list<Node*> pictures, MenuItem::Callback callback) {
    std::vector<MenuItem*> faces;
    for (Node* picture : pictures) faces.push_back(NqMenuItemSprite::createWithSprite(picture, {}));
    return create<MenuItemToggle>(std::move(faces), std::move(callback));
}

// Sets the whole row, the tapped toggle included, because a tap has already flipped that one.
// Tapping the chosen toggle again turns it from 0 to 1, and this puts it back to 0.
void choose(Toggles row, std::size_t chosen) {
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->setSelectedIndex(i == chosen ? kChosenFace : kOtherFace);
}

// Faces 1, 1, 0, 1 give 2. If no toggle showed the chosen face the result would be the row's size,
// which is no valid option, so `choose` must have set the row before.
auto chosenIn(Toggles row) {
    return std::ranges::find(row, kChosenFace, &MenuItemToggle::getSelectedIndex) - row.begin();
}

/// A seat's faces are in the order of `PlayerType`.
PlayerType roleOf(const MenuItemToggle* seat) {
    return static_cast<PlayerType>(seat->getSelectedIndex());
}

}  // namespace

bool SettingLayer::init() {
    // No entrance is asked for, since the panel is slid in by the action at the end.
    if (!Dialog::init({})) return false;

    // Starts one window width to the left of its resting place: -0.5 and the slide of one full
    // width make 0.5, the middle.
    panel_ = addPanel(kLargePanel, {-0.5f, 0.5f});
    place(panel_, sprite("setting_inner_frame.png"), {0.49f, 0.5f});
    place(panel_, localSprite("str_setting_title.png"), {0.5f, 0.9f});
    menuOf(panel_, kMenuZOrder);
    addButton(panel_, {.normal = "btn_setting_close.png", .glow = "setting_close_glow.png"}, {0.86f, 0.91f},
              [this] { onClose(); });
    addButton(panel_, {.normal = localImage("btn_setting_start.png"), .glow = "setting_btn_glow.png"}, {0.5f, 0.09f},
              [this] { onStart(); });
    addSeats();
    addFlyNumbers();
    addPlaneStyles();

    panel_->runAction(actions::moveBy(kSlideInSeconds, {kWindowSize.width, 0}));
    return true;
}

void SettingLayer::addHeading(std::string_view key, float y) {
    place(panel_, anchored(localLabel(key, {.font = kFont, .size = 45}), {0, 0.5f}), {0.1f, y});
}

// The colour serves as index for both `seats_` and `kColumns`. The faces are built as person,
// computer and nobody, and the stored role is cast straight to the face to show, so this order has
// to match `PlayerType`.
void SettingLayer::addSeats() {
    addHeading("setting_role", 0.78f);
    for (const GAME_COLOR seat : kColors) {
        auto* human = sprite(colorFrame("setting_player", seat));
        auto* computer = sprite(colorFrame("icon_ai", seat));
        place(computer, localSprite(colorFrame("str_ai", seat)), {0.5f, 0.1f});
        auto* nobody = sprite(colorFrame("setting_player", seat));
        place(nobody, sprite("setting_player_cover.png"));
        place(nobody, sprite(colorFrame("icon_x", seat)));

        seats_[seat] = toggle({human, computer, nobody}, [this, seat] { onChoosePlayer(seat); });
        seats_[seat]->setSelectedIndex(static_cast<int>(GameData::getInstance()->getPlayerTypeOnBoard(seat)));
        addItem(panel_, seats_[seat], {kColumns[seat], 0.65f});
    }
}

void SettingLayer::addFlyNumbers() {
    addHeading("setting_fly_num", 0.5f);
    place(panel_, sprite("fly_number_bg.png"), {0.5f, 0.42f});
    for (int option = 0; option < kFlyNumberCount; ++option) {
        const auto& [frame, x] = kFlyNumberButtons[option];
        // The face for an option not chosen is the same picture made fully transparent, which
        // keeps it the same size as the visible one.
        auto* unlit = sprite(frame);
        unlit->setOpacity(0);
        flyNumbers_[option] = toggle({sprite(frame), unlit}, [this, option] { onChooseFlyNumber(option); });
        addItem(panel_, flyNumbers_[option], {x, 0.42f});
    }
    // Has to wait until the loop is done, because `choose` touches every toggle in the row.
    choose(flyNumbers_, static_cast<std::size_t>(GameData::getInstance()->getFlyNumber()));
}

void SettingLayer::addPlaneStyles() {
    addHeading("setting_plane", 0.31f);
    for (int style = 0; style < kPlaneStyleCount; ++style) {
        const std::string frame = fmt::format("plane_{}.png", style);
        auto* dimmed = sprite(frame);
        dimmed->setColor(kGrey);
        planeStyles_[style] = toggle({sprite(frame), dimmed}, [this, style] { onChoosePlane(style); });
        addItem(panel_, planeStyles_[style], {kColumns[style], 0.22f});
    }
    choose(planeStyles_, static_cast<std::size_t>(GameData::getInstance()->getPlaneStyle()));
}

// Keeps at least one person in the game. The toggle has already turned when this runs, so a count
// of zero means that the tapped seat was the last person's. With one person and three computers, a
// tap on the person's seat turns it to computer, the count falls to 0, and the seat is set back to
// person.
void SettingLayer::onChoosePlayer(GAME_COLOR seat) {
    if (std::ranges::count(seats_, PlayerType::Human, roleOf) > 0) {
        playButtonSound();
        return;
    }
    NqPlatformHandler::showToast(localText("least_one_player"));
    seats_[seat]->setSelectedIndex(static_cast<int>(PlayerType::Human));
    NqSoundEngine::playGameEffect(kAlertSound);
}

void SettingLayer::onChooseFlyNumber(int option) {
    playButtonSound();
    choose(flyNumbers_, option);
}

void SettingLayer::onChoosePlane(int style) {
    playButtonSound();
    choose(planeStyles_, style);
}

void SettingLayer::onStart() {
    playButtonSound();
    GameData* data = GameData::getInstance();
    // The style must be stored before the scene is made, because `planeFrame` reads it from
    // `GameData` whenever a plane's picture is named.
    data->setPlaneStyle(static_cast<PlaneStyle>(chosenIn(planeStyles_)));
    data->setFlyNumber(static_cast<FlyNumber>(chosenIn(flyNumbers_)));
    for (const GAME_COLOR seat : kColors) data->setPlayerTypeOnBoard(seat, roleOf(seats_[seat]));

    // Checks the stored states, so the roles have to be written first. With too few players the
    // dialog stays open for another try, though the choices are stored by then.
    if (hasEnoughPlayers(data->getGameStates())) {
        replaceScene(create<GameScene>());
    } else {
        NqSoundEngine::playGameEffect(kAlertSound);
    }
}

void SettingLayer::onClose() {
    playButtonSound();
    slideRemove();
}

// The removal is the last step of the sequence, as taking the layer away at once would cut the
// slide short. The panel leaves on the side it came from.
void SettingLayer::slideRemove() {
    using namespace actions;
    panel_->runAction(
        sequence({moveBy(kSlideOutSeconds, {-kWindowSize.width, 0}), call([this] { removeFromParent(); })}));
}

}  // namespace nqludo
