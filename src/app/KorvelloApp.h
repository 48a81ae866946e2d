// The application: what happens at start-up, and when the window is minimised and restored.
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

private:
    /// Pays the rewards for rating and sharing.
    static void rateGameCallback(int coins);
};
