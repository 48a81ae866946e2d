// The application: what happens at start-up, when the window is minimised and restored, and when it is closed.
#pragma once

#include "engine/Application.h"
#include "engine/window/Window.h"

class KorvelloApp : public engine::Application {
public:
    static engine::Window::Settings getWindowSettings();
    float getFrameInterval() const override { return 0.02f; }

    void onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    /// Keeps the game in progress as leaving it would, and writes the store.
    void onQuit() override;

private:
    /// Pays the rewards for rating and sharing.
    static void rateGameCallback(int coins);
};
