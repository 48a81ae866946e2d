// What the engine asks of the program that runs on it.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Seconds from one frame to the next.
    virtual float getFrameInterval() const = 0;

    /// Sets the first scene. Called once, when the `Runtime` exists.
    virtual void onLaunched() = 0;
    /// The window was minimised, and no frame runs until it is back.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// The window was closed, or the program was told to end. No frame follows, so what is to last is written now.
    virtual void onQuit() = 0;
};

}  // namespace engine
