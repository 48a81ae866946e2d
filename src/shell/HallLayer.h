// All that the hall shows: the coins and the sign-in gift at the top, the tabs and the grid of games in the middle, and
// the row of buttons at the bottom.
#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItemToggle.h"
#include "engine/widgets/ScrollView.h"
#include "shared/NqDataChangeListener.h"
#include "shell/GameCatalog.h"
#include "shell/SigninAwardListener.h"

class HallLayer : public engine::Layer, public SigninAwardListener, public NqDataChangeListener {
public:
    bool init() override;

    void datachangeHandler() override;
    void signinAwardDataChangeHandler() override;

private:
    void onEnter() override;
    void onExit() override;

    void initTopBar();
    void initMidUi();
    void initBottomRow();
    void addBottomButton(engine::MenuItem* button, std::string_view caption, float x);

    void onSelectToggle(GameTagType tab);
    void updateGameType(GameTagType tab);
    static std::vector<GameEntry> getGamesVec(GameTagType tab);
    static void onSelectGame(const GameEntry& game);

    void onGetFreeAward();
    static void onViewAd();
    static void onMore();
    static void onRate();
    static void onShare();
    void onSound() const;
    static void showNqDialogOrInterstitial();

    Node* bgSprite_ = nullptr;
    Node* hallMenu_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    Node* signinPanel_ = nullptr;
    engine::Label* signinTimeLabel_ = nullptr;
    engine::MenuItem* signinGiftItem_ = nullptr;
    Node* signinAlertDot_ = nullptr;
    std::vector<engine::MenuItemToggle*> tabToggles_;
    engine::ScrollView* gameScrollView_ = nullptr;
    engine::MenuItemToggle* soundToggle_ = nullptr;
};
