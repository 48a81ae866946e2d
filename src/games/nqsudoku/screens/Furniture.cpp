/*
 * Builds the shared pieces and hangs them on the node that the caller passes, keeping no state of
 * its own. Text and corner buttons have `withFace` dress a normal and a pressed picture, then meet
 * in `addClickingButton`, the one place that adds the sound. Positions given as pairs are
 * fractions of the parent's size.
 */
#include "games/nqsudoku/screens/Furniture.h"

#include "engine/scene/ColorLayer.h"
#include "games/nqsudoku/rules/GridLayout.h"
#include "games/nqsudoku/screens/Sounds.h"
#include "shared/NqTools.h"

using namespace engine;

namespace nqsudoku {
namespace {

constexpr Color kBackgroundColor{201, 223, 217};
constexpr Outline kButtonOutline{{40, 28, 30}, 2};
/// How high on a button its face lies once it is pressed down.
constexpr float kPressedFaceHeight = 0.44f;
// Leaves a margin beside the text: on a panel 500 wide, lines wrap at 430.
constexpr float kMessageWidthShare = 0.86f;

// The face becomes a child of the picture, so it moves with it.
Sprite* withFace(std::string_view frame, Node* face, float height) {
    auto* picture = sprite(frame);
    place(picture, face, {0.5f, height});
    return picture;
}

}  // namespace

Label* digitLabel(int digit) {
    return label(NqTools::nqIntToStr(digit), lettering(60, kTextBlue));
}

Vec2 cornerOf(Cell cell, Size grid) {
    // Row 0 has the largest fraction, as rows count from the top but heights from the bottom. On a
    // 1000 by 1000 picture, the first cell's corner is near (9.5, 894.4).
    return grid.at({kColumnFractions[cell.column], kRowFractions[cell.row]});
}

MenuItem* addClickingButton(Node* parent, Node* normal, Node* pressed, Vec2 at, MenuItem::Callback callback) {
    // The callback is moved into the closure, which outlives this call.
    const auto onTap = [callback = std::move(callback)] {
        NqSoundEngine::playGameEffect(kButtonEffect);
        callback();
    };
    return addItem(parent, create<MenuItemSprite>(normal, pressed, onTap), at);
}

void addTextButton(Node* screen, const ButtonStyle& style, std::string_view textKey, Vec2 at,
                   MenuItem::Callback callback) {
    TextStyle text = lettering(60);
    text.outline = kButtonOutline;
    // Each picture gets a label of its own. The pressed one sits lower, at 0.44 instead of 0.57,
    // so the face seems to sink.
    addClickingButton(screen, withFace(style.normal, localLabel(textKey, text), 0.57f),
                      withFace(style.pressed, localLabel(textKey, text), kPressedFaceHeight), at, std::move(callback));
}

void addCornerButton(Node* screen, std::string_view icon, MenuItem::Callback callback) {
    // The anchor on the left edge makes 0.05 the place of that edge, whatever the width of the
    // picture.
    addClickingButton(screen, withFace("btn_scroll_blue_nor.png", sprite(icon), 0.55f),
                      withFace("btn_scroll_blue_dow.png", sprite(icon), kPressedFaceHeight), {0.05f, 0.95f},
                      std::move(callback))
        ->setAnchor({0, 0.5f});
}

void addReturnButton(Node* screen, MenuItem::Callback callback) {
    addCornerButton(screen, "icon_scroll_return.png", std::move(callback));
}

void addBackground(Node* screen) {
    // The order of -1 puts the colour and the paper on it behind children of a higher order, even
    // those added earlier.
    place(screen->addChild(create<ColorLayer>(kBackgroundColor), -1), sprite(kPaperPicture));
}

void addCard(Node* screen) {
    place(screen, sprite(kCardPicture), {0.5f, 0.52f});
}

void addHeading(Node* screen, std::string_view textKey) {
    auto* plaque = place(screen, sprite("bg_heading.png"), {0.5f, 0.85f});
    place(plaque, localLabel(textKey, lettering(80, kTitleTeal)));
}

void addMessage(Node* screen, std::string_view text, float top) {
    // Anchored by its upper edge, the panel extends downwards from `top`.
    auto* panel = place(screen, anchored(sprite("bg_prompt.png"), {0.5f, 1}), {0.5f, top});
    TextStyle style = lettering(40, kTextBlue);
    style.align = Align::Center;
    style.maxLineWidth = kMessageWidthShare * panel->getContentSize().width;
    place(panel, label(text, style));
}

void addLogo(Node* screen) {
    place(screen, anchored(sprite(kTitlePicture), {0.5f, 0}), {0.5f, 0})->setScale(0.5f);
}

}  // namespace nqsudoku
