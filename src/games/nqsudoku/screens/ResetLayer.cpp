/*
 * Shows a message and a button that opens a prompt. The scores are cleared only when that prompt
 * is confirmed, and either answer pops it.
 */
#include "games/nqsudoku/screens/ResetLayer.h"

#include "games/nqsudoku/data/GameData.h"
#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqsudoku/screens/PromptLayer.h"
#include "shared/Texts.h"

namespace nqsudoku {
namespace {

void onConfirm() {
    GameData::getInstance()->clearAllScore();
    MainScene::running()->popLayer();
}

void onCancel() {
    MainScene::running()->popLayer();
}

// The prompt gets its text and callbacks before it is pushed, so it slides in complete.
void onOk() {
    auto* prompt = engine::create<PromptLayer>();
    prompt->setInfo("info_reset_confirm", onConfirm, onCancel);
    MainScene::running()->pushBackNewLayer(prompt);
}

}  // namespace

bool ResetLayer::init() {
    addMessage(this, localText("info_reset"), 0.8f);
    addTextButton(this, kRedButton, "btn_str_ok", {0.5f, 0.45f}, onOk);
    return true;
}

}  // namespace nqsudoku
