/*
 * Fills a sliding screen with a heading, a question and two buttons whose actions the caller
 * supplies.
 */
#include "games/nqsudoku/screens/PromptLayer.h"

#include "games/nqsudoku/screens/Furniture.h"
#include "games/nqsudoku/screens/MainScene.h"
#include "games/nqsudoku/screens/Sounds.h"
#include "shared/Texts.h"

using namespace engine;

namespace nqsudoku {

// Each call adds another set of widgets, so call it once for each prompt.
void PromptLayer::setInfo(std::string_view textKey, MenuItem::Callback ok, MenuItem::Callback cancel) {
    addHeading(this, "info_prompt_title");
    addMessage(this, localText(textKey), 0.75f);
    addTextButton(this, kRedButton, "btn_str_ok", {0.5f, 0.2f}, std::move(ok));
    addTextButton(this, kGreyButton, "btn_str_cancel", {0.5f, 0.45f}, std::move(cancel));
}

// Closes the prompt without running either callback.
void PromptLayer::keyBackHandler() {
    NqSoundEngine::playGameEffect(kButtonEffect);
    MainScene::running()->popLayer();
}

}  // namespace nqsudoku
