// The whole application without a window, on the virtual clock, worked by touches. The screen tests, the benchmarks and
// korvello-drive all stand on it. Only one may exist at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/KorvelloApp.h"
#include "drive/RecordingHost.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "engine/io/TemporaryFolder.h"

/// A sprite or label that is on screen.
struct ShownNode {
    std::string name;  ///< A frame name, a file path or a text.
    engine::Rect box;  ///< In the window's design units.
};

class Harness {
public:
    /// The baked resources, English, a temporary store, and a fixed seed and day.
    static engine::Runtime::Settings defaultSettings();

    /// Starts the program, which is then about to show its logo. An empty writable folder means a temporary one.
    explicit Harness(engine::Runtime::Settings initial = defaultSettings());
    virtual ~Harness() = default;

    /// Ends the program as a kill would, so that only what was flushed is left, and starts it again with `settings`.
    void restart();
    /// Ends the program as closing its window does, and starts it again with `settings`.
    void closeAndRestart();
    /// Ends it for good.
    void stop() { runtime_.reset(); }
    engine::Application& getApplication() { return application_; }

    // Time

    /// One frame.
    virtual void step();
    /// Runs frames at once.
    void wait(double seconds);
    /// Runs frames in real time, for requests to a server.
    void live(double seconds);
    /// Runs frames at once until `isDone`, and answers false if `seconds` of them did not bring it about.
    bool waitUntil(const std::function<bool()>& isDone, double seconds = 60);
    /// The same for what another thread brings about: it rests a moment after each frame, and the limit is real time.
    bool liveUntil(const std::function<bool()>& isDone, double seconds = 120);

    // Input. Each step of a touch takes a frame.

    void down(engine::Vec2 location);
    void move(engine::Vec2 location);
    void up(engine::Vec2 location);
    /// Takes one frame more, so that a scene that it asked for is running.
    void tap(engine::Vec2 location);
    /// Moves evenly for `frames` frames, and lifts while still moving.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    void back();

    // What the player sees and hears

    /// In drawing order.
    std::vector<ShownNode> dump() const;
    /// The topmost of that name.
    std::optional<ShownNode> find(std::string_view name) const;
    /// The paths of the sounds that have started since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    std::vector<HostCall> takeHostCalls() { return std::exchange(hostCalls_, {}); }

    /// Makes the frame's triangles, as the main loop does after every frame.
    const engine::DrawList& draw();
    /// The screen through real OpenGL, at its design size. Empty, with an error in the log, if there is none.
    std::optional<engine::Bitmap> capture();
    /// Draws the screen through real OpenGL, as the main loop does.
    void present();
    /// The offscreen window that `capture` and `present` draw in, opened when first asked for. Null if it cannot be.
    engine::Window* getWindow();

    engine::Runtime::Settings settings;
    /// In pixels: the offscreen window opens at this size when it is first needed.
    engine::Size windowSize = engine::kWindowSize;

private:
    void point(engine::PointerEvent::Phase phase, engine::Vec2 location);

    engine::TemporaryFolder temporaryFolder_;
    std::vector<std::string> sounds_;
    std::vector<HostCall> hostCalls_;
    engine::DrawList frame_;
    KorvelloApp application_;
    std::unique_ptr<engine::Window> window_;  ///< Opened when it is first needed.
    std::optional<engine::Runtime> runtime_;
};
