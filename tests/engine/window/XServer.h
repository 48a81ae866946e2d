// What the X server holds for a window, and what other programs and the player do to it there. Apart from the tests,
// as Xlib's names would clash with theirs.
#pragma once

#include <optional>

#include "engine/graphics/Bitmap.h"

/// The window of the current OpenGL context, read from the server after all that was sent to it has been done.
std::optional<engine::Bitmap> readFromServer();

/// Gives the window of the current OpenGL context a new size, as dragging its edge does, and waits until the server has
/// told the program.
void resizeOnServer(int width, int height);
/// Moves that window's top left corner to a point of the screen, which may be off it, in the same way.
void moveOnServer(int x, int y);

/// A window of another program's, over part of ours. Ours is uncovered when it is destroyed.
class CoveringWindow {
public:
    CoveringWindow(int x, int y, int width, int height);
    ~CoveringWindow();
    CoveringWindow(const CoveringWindow&) = delete;
    CoveringWindow& operator=(const CoveringWindow&) = delete;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};
