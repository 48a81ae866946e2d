/*
 * Gives the dialogs' lettered buttons one look: the caller chooses only the text's key, the place
 * and the action, while frame and lettering are fixed here.
 */
#include "games/nqhalma/screens/HalmaDialog.h"

#include "games/nqhalma/screens/Resources.h"
#include "shared/Buttons.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqhalma {

void HalmaDialog::addTextButton(Node* parent, std::string_view key, Vec2 at, std::function<void()> callback) {
    constexpr TextStyle kStyle{.font = kFont, .size = 38, .outline = {{178, 31, 199}, 4}};
    addButton(parent, {"btn_common.png"}, localLabel(key, kStyle), at, std::move(callback));
}

}  // namespace nqhalma
