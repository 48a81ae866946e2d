/*
 * Takes turns between handling events, advancing the stage, drawing it and sleeping until the next
 * frame is due. Mouse and finger events are brought to one form, a fraction of the window from its
 * top left, then turned into stage coordinates, passed through `FollowThrough` and queued on the
 * stage. While the window is in the background, the loop blocks inside `takeEvents`, so neither
 * frames nor stage time pass.
 */
#include "engine/window/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Stage.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/window/FollowThrough.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

using Phase = PointerEvent::Phase;
using SteadyClock = std::chrono::steady_clock;

/// A stalled frame counts as no more than this.
constexpr float kLongestFrame = 0.1f;
// The pointer number given to all mouse events, which have no finger id.
constexpr std::int64_t kMouse = -1;

class MainLoop {
public:
    MainLoop(Window& window, Application& application) : window_(window), application_(application) {}

    void run() {
        const auto interval =
            std::chrono::round<SteadyClock::duration>(std::chrono::duration<float>(application_.getFrameInterval()));
        // Kept outside the loop, so that one draw list serves all frames.
        DrawList frame;
        auto last = SteadyClock::now();
        auto due = last;
        for (bool isFirst = true; takeEvents(); isFirst = false) {
            const auto now = SteadyClock::now();
            // The time spent in the background is not the stage's: this frame advances by zero.
            if (std::exchange(wasInBackground_, false)) last = now;
            stage_.advance(std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame));
            last = now;

            stage_.draw(frame);
            window_.present(frame);
            if (isFirst) logDebug("the first frame is on screen");
            // A late frame leaves no debt behind. With an interval of 16 ms and a frame due at 100
            // that finishes at 130, the next is due at 130 rather than 116, and so starts at once.
            due = std::max(due + interval, SteadyClock::now());
            std::this_thread::sleep_until(due);
        }
        application_.onQuit();
    }

private:
    /// Does not return while the window is minimised. False when it is time to quit.
    bool takeEvents() {
        SDL_Event event;
        // The condition is read again after each event, so a restored window goes from waiting
        // back to polling, and the loop ends once the queue is empty.
        while (isInBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return false;
            handle(event);
        }
        return true;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_WINDOWEVENT: onWindowEvent(event.window.event); break;
            case SDL_MOUSEBUTTONDOWN: onButton(Phase::Down, event.button); break;
            case SDL_MOUSEBUTTONUP: onButton(Phase::Up, event.button); break;
            case SDL_MOUSEMOTION: point(Phase::Move, window_.toFraction(event.motion.x, event.motion.y), kMouse); break;
            case SDL_FINGERDOWN: onFinger(Phase::Down, event.tfinger); break;
            case SDL_FINGERMOTION: onFinger(Phase::Move, event.tfinger); break;
            case SDL_FINGERUP: onFinger(Phase::Up, event.tfinger); break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) stage_.queueBackKey();
                break;
            default: break;
        }
    }

    void onWindowEvent(int kind) {
        if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) setInBackground(true);
        if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
            setInBackground(false);
        }
    }

    void setInBackground(bool inBackground) {
        // Several window events can report the same change, such as hidden after minimised; the
        // application hears of it once.
        if (std::exchange(isInBackground_, inBackground) == inBackground) return;
        if (inBackground) {
            // Set on the way in and read by `run` after `takeEvents` returns, so even a stay that
            // begins and ends within one call is noticed.
            wasInBackground_ = true;
            stage_.cancelTouches();
            application_.onEnterBackground();
        } else {
            window_.invalidate();
            application_.onEnterForeground();
        }
    }

    void onButton(Phase phase, const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_LEFT) point(phase, window_.toFraction(event.x, event.y), kMouse);
    }

    void onFinger(Phase phase, const SDL_TouchFingerEvent& event) {
        // A touchpad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            point(phase, {event.x, event.y}, event.fingerId);
        }
    }

    void point(Phase phase, Vec2 fromTopLeft, std::int64_t pointer) {
        // SDL counts y downwards and the stage upwards: a quarter from the top becomes 0.75.
        const Vec2 location = kWindowSize.at({fromTopLeft.x, 1 - fromTopLeft.y});
        stage_.queuePointer(followThrough_.apply({phase, location, pointer}, Clock::now()));
    }

    Window& window_;
    Application& application_;
    // Bound on construction, so the stage must exist before the loop is made.
    Stage& stage_ = *Stage::getInstance();
    FollowThrough followThrough_;
    bool isInBackground_ = false;
    bool wasInBackground_ = false;
};

}  // namespace

void runMainLoop(Window& window, Application& application) {
    MainLoop(window, application).run();
}

void requestQuit() {
    // Goes through the event queue, so the loop ends when `takeEvents` reaches it, after the
    // events queued earlier.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace engine
