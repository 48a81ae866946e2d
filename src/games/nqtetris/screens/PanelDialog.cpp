/*
 * Supplies the parts from which the game's dialogs are put together, placed by shares of the
 * parent's size.
 */
#include "games/nqtetris/screens/PanelDialog.h"

#include "games/nqtetris/screens/Resources.h"
#include "shared/Layout.h"

using namespace engine;

namespace nqtetris {
namespace {

constexpr float kWideButtonScale = 0.905f;
constexpr float kRowPitch = 0.2f;

}  // namespace

// Removal may free the dialog, so a caller should use no member afterwards.
void PanelDialog::onClose() {
    playClick();
    removeFromParent();
}

void PanelDialog::addWideButton(Node* parent, const ButtonStyle& style, std::string_view caption, float height,
                                MenuItem::Callback callback) {
    addButton(parent, style, caption, {0.5f, height}, std::move(callback))->setScale(kWideButtonScale);
}

Node* PanelDialog::furnish(Node* panel, std::string_view title) {
    place(panel, localSprite(title), {0.5f, 0.93f});
    return place(panel, sprite(kInnerBoardImage), {0.5f, 0.45f});
}

void PanelDialog::addRow(Node* board, int row, std::string_view caption, std::string_view rule) {
    place(board, anchored(localSprite(caption), {0, 0.5f}), inRow(row, {0.1f, 0.82f}));
    place(board, sprite(rule), inRow(row, {0.5f, 0.75f}));
}

// Heights count from the bottom, so later rows subtract: a caption at 0.82 in row 0 lies at 0.82 -
// 0.6 = 0.22 in row 3.
Vec2 PanelDialog::inRow(int row, Vec2 at) {
    return {at.x, at.y - kRowPitch * row};
}

}  // namespace nqtetris
