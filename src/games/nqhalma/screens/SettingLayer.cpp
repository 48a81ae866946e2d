/*
 * Lets the player choose a role for each seat and two display options, starting from what
 * `GameData` holds. The options are saved as soon as they are ticked, but the roles stay in the
 * toggles until the game is started, so closing the dialog discards them. Each tap on a seat is
 * checked for a remaining human, and the start only has to check the number of players.
 */
#include "games/nqhalma/screens/SettingLayer.h"

#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/GameScene.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shared/NqPlatformHandler.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqhalma {
namespace {

/// In the order in which taps go through them.
constexpr std::array kRoles{PlayerType::Human, PlayerType::Computer, PlayerType::None};
constexpr int kFewestPlayers = 2;

constexpr Vec2 kSeatPlaces[kSeatCount] = {{0.5f, 0.16f}, {0.83f, 0.33f}, {0.83f, 0.67f},
                                          {0.5f, 0.84f}, {0.17f, 0.67f}, {0.17f, 0.33f}};

constexpr TextStyle kOptionStyle{.font = kFont, .size = 34, .color = {251, 255, 152}, .outline = {{239, 78, 0}, 2}};

// The inverse of indexing `kRoles`: Human is 0, Computer 1 and None 2. A type missing from the
// list would give 3, which is past the last face.
int faceOf(PlayerType type) {
    return std::find(kRoles.begin(), kRoles.end(), type) - kRoles.begin();
}

}  // namespace

bool SettingLayer::init() {
    if (!HalmaDialog::init()) return false;
    const GameData& data = *GameData::getInstance();

    auto* panel = addPanel(kPanel);
    auto* inner = place(panel, sprite(kInnerPanel));
    place(panel, localSprite("title_setting.png"), {0.5f, 0.92f});
    addButton(panel, {"btn_close.png"}, {0.9f, 0.92f}, [this] { onClose(); });
    addTextButton(panel, "str_ok", {0.5f, 0.09f}, [this] { onStarGame(); });

    place(inner, anchored(localLabel("setting_tips", {.font = kFont, .size = 36}), {0, 0.5f}), {0.03f, 0.94f});
    auto* grid = place(inner, sprite("setting_grid.png"), {0.5f, 0.55f});
    for (int seat = 0; seat < kSeatCount; ++seat) addSeat(grid, seat, data.getPlayerDataByPlayerIndex(seat).playerType);
    addOption(inner, "str_jump_tips", 0.3f, data.getAllowTips(), onCheckTips);
    addOption(inner, "str_track_tips", 0.7f, data.getAllowTrack(), onCheckTrack);
    return true;
}

void SettingLayer::addSeat(Node* grid, int seat, PlayerType type) {
    std::vector<MenuItem*> faces(kRoles.size());
    // Each face goes to the index of its role, so that a toggle's index can be read back as a
    // role. The faces have no action of their own, as the toggle reports the change.
    for (const PlayerType role : kRoles) faces[faceOf(role)] = makeButton({localImage(seatFrame(seat, role))}, {});
    auto* toggle =
        addItem(grid, create<MenuItemToggle>(faces, [this, seat] { onChangeRole(seat); }), kSeatPlaces[seat]);
    toggle->setScale(0.9f);
    toggle->setSelectedIndex(faceOf(type));
    toggles_[seat] = toggle;
}

void SettingLayer::addOption(Node* parent, std::string_view key, float x, bool isOn, CheckBox::Callback callback) {
    place(parent, localLabel(key, kOptionStyle), {x, 0.15f});
    auto* box = create<CheckBox>(sprite("icon_check_bg.png"), sprite("icon_check.png"), std::move(callback));
    place(parent, box, {x, 0.05f})->setSelected(isOn);
}

PlayerTypes SettingLayer::getChosenTypes() const {
    PlayerTypes types;
    // Reads every seat's toggle, so it may be called only once `init` has added them all.
    for (int seat = 0; seat < kSeatCount; ++seat) types[seat] = kRoles[toggles_[seat]->getSelectedIndex()];
    return types;
}

void SettingLayer::onChangeRole(int seat) {
    // The toggle has already moved on, so this counts the new roles. Tapping the only human seat
    // turns it to Computer, the count is 0, and the seat is put back to Human; another seat must
    // become human first.
    if (std::ranges::count(getChosenTypes(), PlayerType::Human) > 0) {
        playButtonSound();
        return;
    }
    NqPlatformHandler::showToast(localText("least_one_player"));
    toggles_[seat]->setSelectedIndex(faceOf(PlayerType::Human));
    playWrongSound();
}

void SettingLayer::onCheckTips(bool isOn) {
    playButtonSound();
    GameData::getInstance()->setAllowTips(isOn);
    GameData::getInstance()->saveData();
}

void SettingLayer::onCheckTrack(bool isOn) {
    playButtonSound();
    GameData::getInstance()->setAllowTrack(isOn);
    GameData::getInstance()->saveData();
}

void SettingLayer::onStarGame() const {
    playButtonSound();
    const PlayerTypes types = getChosenTypes();
    // With five of six seats empty, 6 - 5 = 1 is too few and the dialog stays open.
    if (kSeatCount - std::ranges::count(types, PlayerType::None) < kFewestPlayers) {
        playWrongSound();
        NqPlatformHandler::showToast(localText("player_not_enough"));
        return;
    }
    // The roles must be set before the scene is created, because creating it builds the board,
    // which reads its level from `GameData`.
    GameData::getInstance()->setGamePlayerTypes(types);
    replaceScene(create<GameScene>());
}

void SettingLayer::onClose() {
    playButtonSound();
    removeFromParent();
}

}  // namespace nqhalma
