/*
 * Supplies the look and the page pictures for the shared help dialog, and records that the help
 * has been read.
 */
#include "games/nqhalma/screens/HelpLayer.h"

#include "engine/core/Language.h"
#include "games/nqhalma/data/GameData.h"
#include "games/nqhalma/screens/Resources.h"

namespace nqhalma {
namespace {

// Any language but Chinese gets the English pages.
std::string_view pageSheet() {
    const bool isChinese = engine::getLanguage() == engine::Language::Chinese;
    return isChinese ? "res/halma/pic/help_ch.plist" : "res/halma/pic/help_en.plist";
}

}  // namespace

HelpLayer::HelpLayer() : HelpDialog({"res/halma/pic/help.plist", pageSheet()}) {}

bool HelpLayer::init() {
    return HelpDialog::init(Style{.panel = kPanel,
                                  .title = "title_help.png",
                                  .closeButton = "btn_close.png",
                                  .buttonSound = kButtonSound,
                                  .arrowInset = 0.05f});
}

void HelpLayer::onClose() {
    // `GameScene` reads this flag to decide whether to open the help, so it is saved at once.
    GameData::getInstance()->setIsNeedGuid(false);
    GameData::getInstance()->saveData();
    removeFromParent();
}

}  // namespace nqhalma
