/*
 * Builds the hall's widgets once, in init, and from then on keeps them in step with the player
 * record and the chosen tab. Pictures and labels hang on the background, while the layer's own
 * buttons and tabs share one menu laid over it; the game icons get a separate menu inside the
 * scroll view. On entering, the layer registers with BoardPlayerData, whose calls fill the labels
 * and show or hide the gift. Choosing a tab rebuilds the grid from GameCatalog, and choosing an
 * icon calls that entry's enter function.
 */
#include "shell/HallLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/FrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "promo/NqBtnAdNode.h"
#include "promo/NqConfigManager.h"
#include "promo/NqDialogAdManager.h"
#include "promo/NqInterstitialManager.h"
#include "shared/KeyBackListener.h"
#include "shared/Layout.h"
#include "shared/NqMenu.h"
#include "shared/NqMenuItemSprite.h"
#include "shared/NqPlatformHandler.h"
#include "shared/NqSoundEngine.h"
#include "shared/NqTools.h"
#include "shared/Settings.h"
#include "shared/Texts.h"
#include "shell/BoardPlayerData.h"
#include "shell/PlatformHandler.h"

using namespace engine;

namespace {

constexpr int kFrontZ = 2;
constexpr float kAdDelay = 0.5f;
constexpr TextStyle kBarText{.size = 36};

struct Tab {
    GameTagType type;
    std::string_view caption;
    float x;
};

constexpr Tab kTabs[] = {{GameTagType::All, "btnstr_all.png", 0.17f},
                         {GameTagType::Board, "btnstr_chess.png", 0.39f},
                         {GameTagType::Casual, "btnstr_casual.png", 0.61f}};

// The grid, in icon sizes.
constexpr int kColumns = 3;
constexpr int kLeastRows = 3;
// The y axis points up, so rows further down have a more negative y; updateGameType negates the
// pitch again where it needs a height.
constexpr Vec2 kPitch{0.95f, -1.375f};
constexpr Vec2 kFirstIcon{0.525f, -0.75f};
constexpr float kFirstLine = -0.175f;
constexpr float kGridMargin = 0.305f;

// The faces of the toggles.
enum TabFace { kTabIdle, kTabSelected };
enum SoundFace { kSoundOn, kSoundOff };

void playClick() {
    NqSoundEngine::playGameEffect("res/hall/sounds/effect_button.wav");
}

MenuItem* bottomButton(std::string_view frame, MenuItem::Callback callback = nullptr) {
    return NqMenuItemSprite::createScaleMenuWithImage(frame, 1.15f, std::move(callback));
}

MenuItem* tabFace(std::string_view frame, std::string_view caption) {
    auto* face = create<MenuItemSprite>(sprite(frame), nullptr, nullptr);
    place(face, localSprite(caption), {0.5f, 0.65f});
    return face;
}

}  // namespace

bool HallLayer::init() {
    bgSprite_ = place(this, sprite("res/hall/bgs/bg_hall.png"));
    // Lying at the background's origin, the menu shares its coordinates: initTopBar places the
    // gift, a child of the menu, by the position of the panel, a child of the background. The
    // three builders below use both nodes, so these must exist first.
    hallMenu_ = place(bgSprite_, create<NqMenu>(), {0, 0}, kFrontZ);
    initTopBar();
    initMidUi();
    initBottomRow();
    addButtonAd(this, {0.83f, 0.25f});
    routeBackKey(this, PlatformHandler::showExitView);
    return true;
}

void HallLayer::onEnter() {
    // Adding an observer calls it at once, which fills the labels that init left empty, so the top
    // bar must be complete by now. onExit has to undo both calls: the record is handed bare
    // pointers and stays in use during the games, when this layer is gone.
    BoardPlayerData::getInstance()->addASigninAwardListener(this);
    BoardPlayerData::getInstance()->addAListener(this);
    if (!NqConfigManager::getInstance()->checkUpgrade()) scheduleOnce("ad", kAdDelay, showNqDialogOrInterstitial);
}

void HallLayer::onExit() {
    BoardPlayerData::getInstance()->removeAListener(this);
    BoardPlayerData::getInstance()->removeASigninAwardListener(this);
}

void HallLayer::showNqDialogOrInterstitial() {
    // The dialog goes first, and the interstitial is tried only if showNqDialogAd returns false.
    // Each manager gets its flag before it is asked to show anything.
    NqDialogAdManager::getInstance()->setIsOnlyShowOneTime(true);
    if (NqDialogAdManager::getInstance()->showNqDialogAd()) return;
    NqInterstitialManager::getInstance()->setIsOnlyShowOneTime(true);
    NqInterstitialManager::getInstance()->showNqInterstitial();
}

// The top bar

void HallLayer::initTopBar() {
    place(bgSprite_, sprite("bg_coin_value.png"), {0.245f, 0.94f});
    place(bgSprite_, sprite("icon_coin.png"), {0.125f, 0.945f}, kFrontZ);
    coinLabel_ = place(bgSprite_, label("", kBarText), {0.265f, 0.94f}, kFrontZ);

    signinPanel_ = place(bgSprite_, sprite("value_panel.png"), {0.66f, 0.94f});
    signinTimeLabel_ = place(signinPanel_, label("", kBarText), {0.55f, 0.5f});
    signinGiftItem_ = create<MenuItemSprite>(sprite("gift_icon.png"), nullptr, [this] { onGetFreeAward(); });
    // The gift is placed 0.55 panel widths to the left of the panel's position, and the dot
    // relative to the gift, so panel, gift and dot have to be positioned in this order.
    signinGiftItem_->setPosition(signinPanel_->getPosition() + signinPanel_->getContentSize().at({-0.55f, 0}));
    hallMenu_->addChild(signinGiftItem_);
    signinAlertDot_ = bgSprite_->addChild(sprite("alert_dot.png"), kFrontZ);
    signinAlertDot_->setPosition(signinGiftItem_->getPosition() + signinGiftItem_->getContentSize().at({0.4f, 0.4f}));

    if (PlatformHandler::isShowFreeGoldBtn()) {
        place(hallMenu_, NqMenuItemSprite::createScaleMenuWithImage("freegold_icon.png", 1.1f, onViewAd),
              {0.85f, 0.945f});
    }
}

void HallLayer::datachangeHandler() {
    coinLabel_->setText(NqTools::nqIntToStr(BoardPlayerData::getInstance()->getPlayerMoney()));
}

void HallLayer::signinAwardDataChangeHandler() {
    const BoardPlayerData* player = BoardPlayerData::getInstance();
    // With no award left, panel, gift and dot are hidden. While one is counting down, the gift is
    // visible but disabled; once it is due, the gift is enabled and the dot appears. Testing the
    // time alone would show the dot beside a hidden gift if the countdown stood at 0 with nothing
    // left.
    const bool isAnyLeft = !player->isReachMaxSigninAward();
    const bool isDue = isAnyLeft && player->isCurSigninAwardAvailable();

    signinPanel_->setVisible(isAnyLeft);
    signinGiftItem_->setVisible(isAnyLeft);
    signinGiftItem_->setEnabled(isDue);
    signinAlertDot_->setVisible(isDue);
    signinTimeLabel_->setText(NqTools::secondToStr(player->getCurAwardTime()));
}

// Runs from the gift button, which signinAwardDataChangeHandler leaves enabled only while an award
// is due.
void HallLayer::onGetFreeAward() {
    NqSoundEngine::playGameEffect("res/hall/sounds/effect_signaward_coin.mp3");
    BoardPlayerData::getInstance()->getCurSigninAwardMoney();
    bgSprite_->addChild(create<ParticleSystem>("res/hall/particles/sign_coin_boom.plist"), kFrontZ)
        ->setPosition(signinGiftItem_->getPosition());
}

void HallLayer::onViewAd() {
    playClick();
    // The award is paid only when showInterstitial reports that something was shown. Otherwise
    // nothing happens, and none of the day's awards is used up.
    if (!BoardPlayerData::getInstance()->isLeftAdAward()) {
        NqPlatformHandler::showToast(localText("lack_ad_info"));
    } else if (PlatformHandler::showInterstitial()) {
        PlatformHandler::receiveVideoAdsReward();
    }
}

// The tabs and the grid

void HallLayer::initMidUi() {
    for (const Tab& tab : kTabs) {
        const std::vector faces{tabFace("btn_toggle_nor.png", tab.caption),
                                tabFace("btn_toggle_down.png", tab.caption)};
        // The callback may keep a reference to the tab because kTabs has static storage and
        // outlives the toggles.
        auto* toggle = create<MenuItemToggle>(faces, [this, &tab] { onSelectToggle(tab.type); });
        toggle->setTag(static_cast<int>(tab.type));
        tabToggles_.push_back(place(hallMenu_, toggle, {tab.x, 0.85f}));
    }

    const Vec2 gameViewSize = bgSprite_->getContentSize().at({0.84f, 0.695f});
    auto* scrollView = create<ScrollView>(Size{gameViewSize.x, gameViewSize.y}, ScrollView::Options{.bounces = true});
    gameScrollView_ = place(bgSprite_, anchored(scrollView, kCenter));
    // Comes last because it sets the faces of the toggles and fills the scroll view made above.
    updateGameType(GameTagType::All);
}

void HallLayer::onSelectToggle(GameTagType tab) {
    NqSoundEngine::playGameEffect("res/hall/sounds/effect_toggle.wav");
    updateGameType(tab);
}

std::vector<GameEntry> HallLayer::getGamesVec(GameTagType tab) {
    std::vector<GameEntry> games;
    for (const GameEntry& game : GameCatalog::getInstance()->games) {
        if (tab == GameTagType::All || tab == game.tab) games.push_back(game);
    }
    return games;
}

void HallLayer::updateGameType(GameTagType tab) {
    for (MenuItemToggle* toggle : tabToggles_) {
        // The chosen toggle is set too, not just the others: a tap switches its face, so tapping
        // the tab that is already selected would otherwise leave it looking idle.
        toggle->setSelectedIndex(toggle->getTag() == static_cast<int>(tab) ? kTabSelected : kTabIdle);
    }

    const auto games = getGamesVec(tab);
    const int count = static_cast<int>(games.size());
    // Rounds up, so 7 games take 3 rows. An empty tab counts as one row and still gets its two
    // lines.
    const int rows = std::max((count + kColumns - 1) / kColumns, 1);
    // This one frame gives the unit for the whole grid, which therefore relies on icons of equal
    // size.
    const Size icon = FrameCache::getInstance()->getFrame("icon_cnchess.png").area.size;
    // Three rows or fewer give 0.305 + 1.375 * 3 = 4.43 icon heights. It is set before the layout
    // because the icons and lines are measured down from the grid's top edge.
    gameScrollView_->setInnerHeight(icon.height * (kGridMargin - kPitch.y * std::max(rows, kLeastRows)));

    Node* grid = gameScrollView_->getContent();
    // Drops the previous tab's icons and lines. The tabs themselves are in hallMenu_, so the
    // toggle whose callback led here is not among the nodes removed.
    grid->removeAllChildren();
    auto* menu = place(grid, create<NqMenu>(), {0, 0});
    for (int n = 0; n < count; ++n) {
        const GameEntry& game = games[n];
        // The callback holds a copy of the entry, since the local vector is gone when this
        // function returns.
        auto* item = NqMenuItemSprite::createScaleMenuWithImage(fmt::format("icon_{}.png", game.name), 0.905f,
                                                                [game] { onSelectGame(game); });
        const int row = n / kColumns;
        // Game 4 falls in row 1, column 1: its cell is (0.525 + 0.95, -0.75 - 1.375) = (1.475,
        // -2.125), in icon sizes from the grid's top left corner.
        const Vec2 cell = kFirstIcon + Vec2{kPitch.x * (n % kColumns), kPitch.y * row};
        item->setPosition(grid->getContentSize().at({0, 1}) + icon.at(cell));
        item->setTag(game.id);
        place(item, localSprite(fmt::format("str_{}.png", game.name)), {0.5f, -0.075f});
        menu->addChild(item);
    }
    // One line more than there are rows, so that each row is enclosed above and below. With 3 rows
    // the last lies 0.175 + 4.125 = 4.3 icon heights down, just inside the 4.43 of the grid.
    for (int line = 0; line <= rows; ++line) {
        grid->addChild(sprite("hall_line.png"))
            ->setPosition(grid->getContentSize().at({0.5f, 1}) + icon.at({0, kFirstLine + kPitch.y * line}));
    }
}

void HallLayer::onSelectGame(const GameEntry& game) {
    playClick();
    game.enter();
}

// The bottom row

void HallLayer::initBottomRow() {
    struct Button {
        bool isShown;
        std::string_view frame;
        std::string_view caption;
        void (*handler)();
    };
    std::vector<Button> buttons{{PlatformHandler::isShowMoreGameBtn(), "btn_more.png", "str_more.png", onMore},
                                {PlatformHandler::isShowCommentBtn(), "btn_rate.png", "str_rate.png", onRate},
                                {PlatformHandler::isShowShareBtn(), "btn_share.png", "str_share.png", onShare}};
    // Hidden buttons go before the positions are worked out, so that they leave no gap.
    std::erase_if(buttons, [](const Button& button) { return !button.isShown; });
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const Button& button = buttons[k];
        // Three buttons stand at 0.15, 0.38 and 0.62, two at 0.15 and 0.5; 0.85 stays free for the
        // sound toggle. The float factor comes first, which keeps the division from being one of
        // integers.
        addBottomButton(bottomButton(button.frame, button.handler), button.caption, 0.15f + 0.7f * k / buttons.size());
    }

    const std::vector faces{bottomButton("btn_sound_open.png"), bottomButton("btn_sound_close.png")};
    soundToggle_ = create<MenuItemToggle>(faces, [this] { onSound(); });
    soundToggle_->setSelectedIndex(NqSoundEngine::isSoundEnable() ? kSoundOn : kSoundOff);
    addBottomButton(soundToggle_, "str_sound.png", 0.85f);
}

void HallLayer::addBottomButton(MenuItem* button, std::string_view caption, float x) {
    place(hallMenu_, button, {x, 0.1f});
    place(bgSprite_, sprite("shadow_btn_bottom.png"), {x, 0.06f});
    place(bgSprite_, sprite("bg_btnstr_bottom.png"), {x, 0.025f});
    // Depth 1 lifts the caption above its plate, and still below hallMenu_ at kFrontZ.
    place(bgSprite_, localSprite(caption), {x, 0.025f}, 1);
}

void HallLayer::onMore() {
    playClick();
    PlatformHandler::showMoreGame();
}

void HallLayer::onRate() {
    playClick();
    PlatformHandler::rateAppInStore();
}

void HallLayer::onShare() {
    playClick();
    NqPlatformHandler::simpleShareGame(Settings::getShareUrl());
}

void HallLayer::onSound() const {
    // The click is requested while the old setting still holds. The next line relies on the toggle
    // having changed its face before it calls back.
    playClick();
    NqSoundEngine::setSoundEnable(soundToggle_->getSelectedIndex() == kSoundOn);
}
