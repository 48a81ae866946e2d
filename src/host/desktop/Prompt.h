// A dialog of the desktop host: a message and two answers, above whatever scene is running.
#pragma once

#include <functional>
#include <string>

#include "host/desktop/HostLook.h"
#include "shared/Buttons.h"
#include "shared/Dialog.h"

class Prompt : public Dialog {
public:
    struct Answer {
        std::string_view textKey;
        std::function<void()> action = [] {};
    };

    struct Content {
        std::string_view titleKey;
        std::string_view emblem;
        std::string message;
        Answer no;
        Answer yes;
        bool isForced = false;  ///< Neither an answer nor the back key closes it, and no other prompt covers it.
    };

    /// Does nothing if the same prompt is open already.
    static void show(Content content);

    explicit Prompt(Content content) : Dialog({kHostSheet}), content_(std::move(content)) {}
    bool init() override;

private:
    void addMessage(Node* panel) const;
    void addAnswer(Node* panel, const Answer& answer, const ButtonStyle& style, engine::Color outline, engine::Vec2 at);
    void close();

    Content content_;
};
