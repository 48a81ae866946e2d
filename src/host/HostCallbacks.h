// What a host reports to the game and asks of it. Any thread may call: the work is done on the main thread, at once if
// that is the caller's and otherwise at the next frame.
#pragma once

class HostCallbacks {
public:
    HostCallbacks() = delete;

    /// The player has rated the application.
    static void commentEnd();
    /// The player has shared it.
    static void shareEnd();

    // Another thread waits for these answers, and gets false if no frame comes in time.
    /// Whether the game does the sharing itself.
    static bool shareGame();
    static bool isInReview();
};
