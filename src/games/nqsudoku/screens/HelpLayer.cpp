/*
 * Builds the page of rules once, in `init`, from localised texts and the game's own pictures. The
 * helpers compose small samples, such as a row of keys, and `addRule` sets each beside its text at
 * a shared height.
 */
#include "games/nqsudoku/screens/HelpLayer.h"

#include "games/nqsudoku/screens/MainScene.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr float kSmall = 0.7f;
constexpr Color kHeadingGold{255, 217, 102};

Label* paragraph(std::string_view textKey, float widthShare) {
    TextStyle style = lettering(30, kTextBlue);
    // Lines wrap at this share of the window, so 0.5 lets a rule fill half its width.
    style.maxLineWidth = widthShare * kWindowSize.width;
    return localLabel(textKey, style);
}

/// The pictures side by side about the origin, a tenth of their width apart.
Node* rowOf(std::initializer_list<Node*> pictures) {
    auto* row = create<Node>();
    // Slots are counted in pictures from the middle: three give -1, 0 and 1, four give -1.5 to
    // 1.5. The cast comes before the minus sign, which would wrap around on the unsigned size.
    float slot = -static_cast<float>(pictures.size() - 1) / 2;
    for (Node* picture : pictures) {
        // Each offset uses the picture's own width, so the spacing is even only for pictures of
        // equal width.
        row->addChild(picture)->setPosition({1.1f * picture->getContentSize().width * slot, 0});
        slot += 1;
    }
    return row;
}

Node* key(int digit) {
    auto* picture = sprite("btn_number_bg.png");
    place(picture, digitLabel(digit));
    return picture;
}

Node* errorFlags() {
    constexpr std::string_view kGreen = "error_flag_green.png";
    return rowOf({sprite("error_flag_red.png"), sprite(kGreen), sprite(kGreen), sprite(kGreen)});
}

}  // namespace

bool HelpLayer::init() {
    addBackground(this);
    addCard(this);
    place(this, localLabel("sudoku_help_title", lettering(50, kHeadingGold)), {0.5f, 0.833f});
    // Anchored at its top left corner, so a longer text grows downwards from 0.8 and not up into
    // the title.
    place(this, anchored(paragraph("info_rule0", 0.8f), {0, 1}), {0.1f, 0.8f});

    addRule("info_rule1", 0.6f, sprite("icon_33.png"), kSmall);
    addRule("info_rule2", 0.44f, rowOf({key(1), key(2), key(3)}), kSmall);
    addRule("info_rule3", 0.36f, sprite("hint.png"), 1);
    addRule("info_rule4", 0.28f, sprite("pencil.png"), 1);
    addRule("info_rule5", 0.2f, errorFlags(), kSmall);

    addReturnButton(this, [] { MainScene::running()->popLayer(); });
    swallowTouches();
    return true;
}

void HelpLayer::addRule(std::string_view textKey, float height, Node* picture, float scale) {
    place(this, picture, {0.2f, height})->setScale(scale);
    place(this, anchored(paragraph(textKey, 0.5f), {0, 0.5f}), {0.4f, height});
}

}  // namespace nqsudoku
