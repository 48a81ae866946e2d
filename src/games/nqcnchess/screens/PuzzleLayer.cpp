#include "games/nqcnchess/screens/PuzzleLayer.h"

#include "engine/widgets/ScrollView.h"
#include "games/nqcnchess/data/GameData.h"
#include "games/nqcnchess/rules/PuzzleTable.h"
#include "games/nqcnchess/screens/GameScene.h"
#include "shared/NqMenu.h"

namespace nqcnchess {
namespace {

using namespace engine;

/// The table's last puzzle is not offered.
constexpr int kOffered = kPuzzleCount - 1;
constexpr int kGridColumns = 4;
constexpr int kGridRows = (kOffered + kGridColumns - 1) / kGridColumns;

// Fractions of the panel
constexpr Vec2 kPitch{0.2f, 0.3f};
constexpr float kMargin = 0.075f;

constexpr ButtonStyle kPlate{.normal = "btn_puzzle_nor.png", .glow = "btn_puzzle_dow.png"};
/// A line has room for one character, so that a name is written downward.
constexpr TextStyle kNameStyle{.font = kFont, .size = 50, .maxLineWidth = 50};
/// Between the plate's gold bands, which four characters fill: a longer name is set smaller.
constexpr Size kNameRoom{50, 252};

}  // namespace

bool PuzzleLayer::init() {
    if (!Dialog::init({.dim = 128})) return false;

    auto* panel = addPanel(kModePanel);
    place(panel, makeGrid(panel->getContentSize()), {0, kMargin});
    addCloseButton(panel, "button_close.png", {0.925f, 0.95f});
    return true;
}

Node* PuzzleLayer::makeGrid(Size panel) {
    const Vec2 pitch = panel.at(kPitch);
    const float top = kGridRows * pitch.y;
    auto* view = create<ScrollView>(Size{panel.width, (1 - 2 * kMargin) * panel.height},
                                    ScrollView::Options{.bounces = true, .showsBar = true});
    view->setInnerHeight(top);

    auto* menu = place(view->getContent(), create<NqMenu>(), {0, 0});
    for (int index = 0; index < kOffered; ++index) {
        const int column = index % kGridColumns;
        const int row = index / kGridColumns;
        auto* plate = menu->addChild(makeButton(kPlate, withClick([index] { onPuzzleBtn(index); })));
        plate->setPosition({(column + 1) * pitch.x, top - row * pitch.y - plate->getContentSize().height / 2});
        place(plate, shrunkToFit(label(puzzleTable[index].name, kNameStyle), kNameRoom));
    }
    return view;
}

void PuzzleLayer::onPuzzleBtn(int index) {
    GameData::getInstance()->setCurrentPuzzleIndex(index);
    GameData::getInstance()->setgetVSAI(true);
    enterGameScene();
}

}  // namespace nqcnchess
