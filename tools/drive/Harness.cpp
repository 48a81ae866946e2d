/*
 * Runs the application by hand, frame by frame. Input is queued on the stage and takes effect
 * through step, waits are counted in frames of the application's interval, and sounds and host
 * calls pile up until they are taken. Drawing is separate from stepping, and a window is opened
 * only when a picture is asked for.
 */
#include "drive/Harness.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/window/PictureMemory.h"
#include "host/desktop/DesktopHost.h"

using namespace engine;
using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

Runtime::Settings Harness::defaultSettings() {
    return {.resourceRoot = KORVELLO_RESOURCE_ROOT, .seed = 1, .virtualTime = kFixedNoon};
}

Harness::Harness(Runtime::Settings initial) : settings(std::move(initial)) {
    tuneMemoryForPictures();
    // Stored in the settings, so that each restart finds the same folder and what the program
    // saved there.
    if (settings.writableFolder.empty()) settings.writableFolder = temporaryFolder_.getPath();
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    restart();
}

void Harness::restart() {
    stop();
    runtime_.emplace(settings);
    Audio::getInstance()->setObserver([this](const std::string& path) { sounds_.push_back(path); });
    // The observer and the host are in place before onLaunched, so that what the program plays or
    // calls at launch is recorded. Both belong to the new run and are set up again each time; the
    // recorded lists carry over a restart.
    Host::install(std::make_unique<RecordingHost>(std::make_unique<DesktopHost>(Desktop()), hostCalls_));
    application_.onLaunched();
}

void Harness::closeAndRestart() {
    application_.onQuit();
    restart();
}

void Harness::step() {
    Stage::getInstance()->advance(application_.getFrameInterval());
}

void Harness::wait(double seconds) {
    // Rounds to whole frames. At 60 frames a second, 0.5 seconds is 30 frames, and 0.001 seconds
    // is none.
    for (long frames = std::lround(seconds / application_.getFrameInterval()); frames > 0; --frames) step();
}

void Harness::live(double seconds) {
    const double interval = application_.getFrameInterval();
    const auto start = SteadyClock::now();
    for (long frame = 1; frame <= std::lround(seconds / interval); ++frame) {
        // Each frame is due at a time counted from the start, so a slow step does not push back
        // all those after it.
        std::this_thread::sleep_until(start + Seconds(interval * frame));
        step();
    }
}

bool Harness::waitUntil(const std::function<bool()>& isDone, double seconds) {
    // The condition is tested before the limit, so it is also asked after the last frame, and a
    // limit of zero still answers true if it already holds.
    for (long frames = std::lround(seconds / application_.getFrameInterval()); !isDone(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

bool Harness::liveUntil(const std::function<bool()>& isDone, double seconds) {
    for (const auto limit = SteadyClock::now() + Seconds(seconds); !isDone();) {
        if (SteadyClock::now() > limit) return false;
        step();
        // Gives other threads time to work. Each pass still advances a whole frame, so the virtual
        // clock may run well ahead of the real one.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

void Harness::point(PointerEvent::Phase phase, Vec2 location) {
    Stage::getInstance()->queuePointer({phase, location});
    step();
}

void Harness::down(Vec2 location) {
    point(PointerEvent::Phase::Down, location);
}

void Harness::move(Vec2 location) {
    point(PointerEvent::Phase::Move, location);
}

void Harness::up(Vec2 location) {
    point(PointerEvent::Phase::Up, location);
}

void Harness::tap(Vec2 location) {
    down(location);
    up(location);
    step();
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
    down(from);
    // With 6 frames the moves reach 1/6 to 5/6 of the way, and the release covers the last sixth.
    // One frame or fewer gives no moves at all.
    for (int frame = 1; frame < frames; ++frame) move(from + (to - from) * (static_cast<float>(frame) / frames));
    up(to);
}

void Harness::back() {
    Stage::getInstance()->queueBackKey();
    step();
    step();
}

std::vector<ShownNode> Harness::dump() const {
    std::vector<ShownNode> nodes;
    Stage::getInstance()->visit(Node::Hidden::Skip, [&nodes](const Node& node, const Placement& placement) {
        if (node.getName().empty() || placement.opacity == 0) return;
        const Rect box = placement.toWorld.bounds({{}, node.getContentSize()});
        // What is clipped away entirely is left out, but a node that shows in part is listed with
        // its whole box.
        const Size shown = box.intersection(placement.clip).size;
        if (shown.width > 0 && shown.height > 0) nodes.push_back({std::string(node.getName()), box});
    });
    return nodes;
}

std::optional<ShownNode> Harness::find(std::string_view name) const {
    std::optional<ShownNode> topmost;
    for (ShownNode& node : dump()) {
        if (node.name == name) topmost = std::move(node);
    }
    return topmost;
}

const DrawList& Harness::draw() {
    Stage::getInstance()->draw(frame_);
    return frame_;
}

Window* Harness::getWindow() {
    // A failed opening leaves window_ null, so the next call tries again.
    if (!window_) {
        Window::Settings windowSettings = KorvelloApp::getWindowSettings();
        windowSettings.size = windowSize;
        window_ = Window::open(windowSettings);
    }
    return window_.get();
}

std::optional<Bitmap> Harness::capture() {
    Window* window = getWindow();
    return window ? std::optional(window->capture(draw())) : std::nullopt;
}

void Harness::present() {
    if (Window* window = getWindow()) window->present(draw());
}
