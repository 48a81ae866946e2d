/*
 * Lets the human pick a level and an order, then opens the game's scene and starts play. The
 * choices live in the shared settings object: each tap changes it in memory, and confirming writes
 * it to the store. The radio buttons carry enum values as their tags, which links the tables here
 * to the enums.
 */
#include "games/duel/SettingLayer.h"

#include <span>

#include "engine/widgets/RadioGroup.h"
#include "games/duel/RandomColorLayer.h"
#include "games/duel/Sounds.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"
#include "shared/Texts.h"

using namespace engine;

namespace duel {
namespace {

constexpr ButtonStyle kCloseButton{.normal = "chess_quit_btn.png", .glow = "chess_quit_btnlight.png"};
constexpr TextStyle kOptionText{.size = 30, .color = kBlack};

/// A radio button with its text. Its tag, and the value that it stands for, is its place in its table.
struct Option {
    std::string_view key;
    Vec2 at;
    float textX;
    // 1 makes the text end at `textX`, and 0 makes it start there.
    float textAnchorX;
};

// The rows must follow the order of `GameLevel`, because a row's index is cast to it.
constexpr Option kLevels[] = {
    {"level_primary", {0.43f, 0.78f}, 0.33f, 1},
    {"level_middle", {0.74f, 0.78f}, 0.64f, 1},
    {"level_senior", {0.43f, 0.65f}, 0.33f, 1},
};

// The same holds for `OrderType`: row 0 lets the player begin, and row 1 draws.
constexpr Option kOrders[] = {
    {"player_first", {0.555f, 0.4f}, 0.23f, 0},
    {"random_choose", {0.555f, 0.3f}, 0.23f, 0},
};

// Each button's handler holds its own copy of `onSelected`, which the caller passes as a
// temporary. A `selectedTag` outside the table would leave no button selected.
void addOptions(Node* panel, std::span<const Option> options, int selectedTag,
                const std::function<void(int)>& onSelected) {
    auto* group = panel->addChild(create<RadioGroup>());
    for (int tag = 0; tag < std::ssize(options); ++tag) {
        const Option& option = options[tag];
        auto* text = anchored(localLabel(option.key, kOptionText), {option.textAnchorX, 0.5f});
        place(panel, text, {option.textX, option.at.y});

        auto* button = group->addButton(sprite("circle_btn_unselected.png"), sprite("circle_btn_selected.png"),
                                        [onSelected, tag] { onSelected(tag); });
        button->setPosition(panel->getContentSize().at(option.at));
        button->setTag(tag);
        if (tag == selectedTag) group->select(button);
    }
}

}  // namespace

bool SettingLayer::init() {
    if (!Dialog::init({.dim = 180})) return false;
    // Must come before the options are built, since they take their first selection from it.
    data_->readData();

    auto* panel = addPanel("chess_setting_panel.png");
    place(panel, sprite("chess_setting_titlebg.png"), {0.5f, 1.05f});
    place(panel, localSprite("str_setting.png"), {0.5f, 1.05f});

    place(panel, localSprite("str_difficute.png"), {0.5f, 0.9f});
    addOptions(panel, kLevels, static_cast<int>(data_->getGameLevel()), [this](int tag) { onLevelRadioSelected(tag); });
    place(panel, localSprite("str_playorder.png"), {0.5f, 0.53f});
    addOptions(panel, kOrders, static_cast<int>(data_->getFirstOrder()),
               [this](int tag) { onOrderRadioSelected(tag); });

    const std::string sure = localImage("chess_sure_btn.png");
    addButton(panel, {.normal = sure, .glow = "chess_sure_btnlight.png"}, {0.5f, 0.107f}, [this] { onSure(); });
    addButton(panel, kCloseButton, {0.96f, 1}, [this] { onQuit(); });
    return true;
}

void SettingLayer::onLevelRadioSelected(int tag) {
    click();
    data_->setGameLevel(static_cast<GameLevel>(tag));
}

void SettingLayer::onOrderRadioSelected(int tag) {
    click();
    data_->setFirstOrder(static_cast<OrderType>(tag));
}

// If no scene can be made, the dialog stays open and nothing is stored. Otherwise the new game
// waits until it is told the human's colour: at once, as Black, when the player goes first, or
// later by the spinner, which is added on top of the game screen.
void SettingLayer::onSure() {
    click();
    GameScene* scene = createGameScene();
    if (!scene) return;
    replaceScene(scene);

    GameLayer* game = scene->getGameLayer();
    if (data_->getFirstOrder() == OrderType::Random) {
        game->addChild(create<RandomColorLayer>(*game));
    } else {
        game->playerChooseColor(GameColor::Black);
    }
    data_->saveData();
    removeFromParent();
}

// Closes without storing, so a changed choice does not reach the store from here.
void SettingLayer::onQuit() {
    click();
    removeFromParent();
}

}  // namespace duel
