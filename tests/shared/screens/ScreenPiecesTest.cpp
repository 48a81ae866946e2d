/*
 * Tries the shared parts of the screens inside the running hall: how long pictures stay loaded,
 * where touches and the back key go while dialogs are open, and when a menu gives up a press. Each
 * test starts in the hall and adds its own dialogs or nodes to the scene there.
 */
#include "engine/graphics/TextureCache.h"
#include "screens/ScreenTest.h"
#include "shared/Buttons.h"
#include "shared/Dialog.h"
#include "shared/KeyBackListener.h"
#include "shared/Layout.h"
#include "shared/NqMenu.h"
#include "shared/NqMenuItemSprite.h"

using namespace engine;

namespace {

class ScreenPieces : public ScreenTest {
protected:
    ScreenPieces() { enterHall(); }
};

// A small dialog that closes on a touch outside its panel or on the back key, so a test can tell
// from `isOnStage` which of the two reached it.
class Notice : public Dialog, public KeyBackListener {
public:
    bool init() override {
        if (!Dialog::init({.entrance = Entrance::Pop})) return false;
        onTouchOutside(addPanel("gift_icon.png"), [this] { removeFromParent(); });
        return true;
    }
    void KeyBackHandler() override { removeFromParent(); }
};

TEST_F(ScreenPieces, APictureStaysLoadedUntilItsLastHolderGoes) {
    const auto isLoaded = [] { return TextureCache::getInstance()->contains("res/logo.png"); };
    EXPECT_FALSE(isLoaded()) << "the logo scene has gone";
    {
        const HeldPictures first{"res/logo.png"};
        { const HeldPictures second{"res/logo.png", "res/hall/pic/hall.plist"}; }
        // The inner holder has gone, but the outer one still keeps the picture.
        EXPECT_TRUE(isLoaded());
        EXPECT_TRUE(sprite("icon_coin.png")->hasPicture()) << "the hall still holds its sheet";
    }
    EXPECT_FALSE(isLoaded());
}

TEST_F(ScreenPieces, ADialogKeepsTouchesFromTheHallAndClosesOnOneOutsideItsPanel) {
    const Ref<Node> notice = openDialog<Notice>();
    tap("gift_icon.png");
    EXPECT_TRUE(notice->isOnStage());
    // The button lies outside the panel, so the touch closes the dialog. That the button still
    // shows its open picture proves the touch went no further.
    tap("btn_sound_open.png");
    EXPECT_FALSE(notice->isOnStage());
    EXPECT_TRUE(isShown("btn_sound_open.png"));
}

TEST_F(ScreenPieces, TheBackKeyGoesToTheFirstDialogOrTheLastAsTheScreenAsks) {
    const Ref<Node> first = openDialog<Notice>();
    const Ref<Node> second = openDialog<Notice>();
    const Ref<Node> third = openDialog<Notice>();
    // Without a route of its own, the hall gives the key to the dialog opened first.
    back();
    EXPECT_FALSE(first->isOnStage());

    int unclaimed = 0;
    routeBackKey(
        runningScene()->addChild(create<Node>()), [&] { ++unclaimed; }, PopupOrder::LastOpened);
    back();
    EXPECT_TRUE(second->isOnStage());
    EXPECT_FALSE(third->isOnStage());
    // The first of these closes the second dialog; the other finds none left and goes to the
    // screen's own handler.
    back();
    back();
    EXPECT_EQ(unclaimed, 1);
}

TEST_F(ScreenPieces, AnNqMenuGivesUpAPressAfterFiveUnits) {
    auto* layer = runningScene()->addChild(create<Layer>());
    place(layer, create<NqMenu>(), {0, 0});
    int taps = 0;
    auto* item =
        addItem(layer, NqMenuItemSprite::createWithSprite(sprite("gift_icon.png"), [&] { ++taps; }), {0.5f, 0.2f});
    const Vec2 start = item->getPosition();

    down(start);
    // At 4.9 units the press still holds, and the item stays enlarged.
    move(start + Vec2{4.9f, 0});
    EXPECT_FLOAT_EQ(item->getScale().x, 1.1f);
    up(start + Vec2{4.9f, 0});
    EXPECT_EQ(taps, 1);

    down(start);
    move(start + Vec2{5, 0});
    EXPECT_FLOAT_EQ(item->getScale().x, 1);
    // Returning to the start does not revive a press given up at 5 units. The drag below covers
    // the same distance in a single move.
    up(start);
    drag(start, start + Vec2{5, 0}, 1);
    EXPECT_EQ(taps, 1);
}

}  // namespace
