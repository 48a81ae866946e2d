/*
 * Puts a message with two buttons on the stage's overlay, unless a prompt with the same title,
 * message and forcedness is there already. init() builds the panel from the stored content, and
 * the message goes in at normal size, in small print or in a scroll view, whichever is the first
 * to hold it. A button plays its click, asks the prompt to close and runs the answer's action.
 */
#include "host/desktop/Prompt.h"

#include "engine/widgets/ScrollView.h"
#include "shared/Layout.h"
#include "shared/NqSoundEngine.h"

using namespace engine;

namespace {

constexpr const char* kClick = "res/hall/sounds/effect_button.wav";

constexpr ButtonStyle kNoButton{.normal = "desktop_brass.png", .pressed = "desktop_brass_down.png"};
constexpr ButtonStyle kYesButton{.normal = "desktop_jade.png", .pressed = "desktop_jade_down.png"};
constexpr Color kDarkBrass{138, 86, 16};
constexpr Color kDarkJade{14, 87, 69};
constexpr Size kCaptionRoom{204, 60};

constexpr TextStyle kTitle{.size = 42, .outline = {{124, 28, 23}, 3}};
constexpr Size kTitleRoom{320, 64};

constexpr Size kMessageRoom{520, 216};
constexpr Vec2 kMessageCentre{0.5f, 0.43f};
constexpr int kSmallPrint = 26;
constexpr TextStyle kMessage{.size = 32, .color = {93, 62, 50}, .align = Align::Center, .maxLineWidth = 490};

}  // namespace

void Prompt::show(Content content) {
    Layer* overlay = Stage::getInstance()->getOverlay();
    // The answers take no part in the comparison, since std::function objects cannot be compared
    // with each other.
    const auto identity = [](const Content& of) { return std::tie(of.titleKey, of.message, of.isForced); };
    for (Node* child : overlay->getChildren()) {
        const auto* open = dynamic_cast<Prompt*>(child);
        if (open && identity(open->content_) == identity(content)) return;
    }
    // Ordinary prompts lie one layer lower, so one that opens later still appears beneath a forced
    // one.
    const HostLayer layer = content.isForced ? kForcedDialogLayer : kDialogLayer;
    overlay->addChild(create<Prompt>(std::move(content)), layer);
}

bool Prompt::init() {
    if (!Dialog::init({.dim = 160, .entrance = Entrance::Pop})) return false;
    setBackKeyHandler([this] { close(); });

    auto* panel = addPanel("desktop_panel.png");
    place(panel, shrunkToFit(localLabel(content_.titleKey, kTitle), kTitleRoom), {0.5f, 0.93f});
    place(panel, sprite(content_.emblem), {0.5f, 0.71f});
    addMessage(panel);
    addAnswer(panel, content_.no, kNoButton, kDarkBrass, {0.29f, 0.16f});
    addAnswer(panel, content_.yes, kYesButton, kDarkJade, {0.71f, 0.16f});
    return true;
}

void Prompt::addMessage(Node* panel) const {
    // Height alone decides, because lines already wrap at 490, within the room's width of 520.
    const auto fits = [](const Label* text) { return text->getContentSize().height <= kMessageRoom.height; };
    Label* text = foreignLabel(content_.message, kMessage);
    if (!fits(text)) {
        // Smaller letters also put more words on a line, so the text loses height twice over.
        TextStyle smaller = kMessage;
        smaller.size = kSmallPrint;
        text = foreignLabel(content_.message, smaller);
    }
    if (fits(text)) {
        place(panel, text, kMessageCentre);
        return;
    }
    auto* view = create<ScrollView>(kMessageRoom, ScrollView::Options{.showsBar = true});
    // Its bar is white, which would not show on paper.
    view->setCascading(true);
    view->setColor(kMessage.color);
    // The inner height is the full height of the text, more than the 216 of the visible room, and
    // that difference is what can be scrolled.
    view->setInnerHeight(text->getContentSize().height);
    place(view->getContent(), text);
    place(panel, anchored(view, kCenter), kMessageCentre);
}

void Prompt::addAnswer(Node* panel, const Answer& answer, const ButtonStyle& style, Color outline, Vec2 at) {
    // The answer is captured by reference, so it must be part of content_, as both are in init(),
    // and not a temporary.
    auto* button = addButton(panel, style, at, [this, &answer] {
        NqSoundEngine::playGameEffect(kClick);
        close();
        answer.action();
    });
    auto* caption = localLabel(answer.textKey, {.size = 34, .outline = {outline, 3}});
    place(button, shrunkToFit(caption, kCaptionRoom), {0.5f, 0.55f});
}

// A forced prompt stays open here, yet its answers still act: the player can open the page, come
// back and find it waiting.
void Prompt::close() {
    if (!content_.isForced) removeFromParent();
}
