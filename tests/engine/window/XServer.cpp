/*
 * Finds the window of the current OpenGL context through SDL and uses SDL's own X connection to
 * read its pixels, resize it or move it. The lookup is made afresh at each call, and where there
 * is no such window on X11 the reading returns nothing and the changes do nothing. A resize or
 * move ends with a round trip, so the events it causes are queued for SDL by the time it returns.
 * The covering window has a connection of its own, which makes it another client to the server.
 */
#include "XServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>

using engine::Bitmap;

namespace {

struct Ours {
    Display* display = nullptr;
    Window window = 0;
};

/// The program's own connection to the server, and its window.
std::optional<Ours> findOurs() {
    SDL_SysWMinfo info;
    // SDL refuses to fill the struct unless it holds the version that the caller was compiled
    // against.
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return Ours{info.info.x11.display, info.info.x11.window};
}

/// Everything sent has been done, and what the server said of it waits for the program's next look at its events.
void sync(Display* display) {
    // False keeps the queued events; True would discard them, and SDL would never hear of a new
    // size or an uncovered part.
    XSync(display, False);
}

}  // namespace

std::optional<Bitmap> readFromServer() {
    const std::optional<Ours> ours = findOurs();
    if (!ours) return std::nullopt;
    sync(ours->display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(ours->display, ours->window, &attributes)) return std::nullopt;
    // XDestroyImage is a macro, so a lambda has to stand in as the deleter. It frees the pixels
    // along with the struct.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(ours->display, ours->window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), destroy);
    if (!image) return std::nullopt;
    // Shifts the masked bits down to bit 0: with the mask 0xFF00, pixel 0x123456 gives 0x3400 and
    // then 0x34. Only a mask eight bits wide spans the whole 0 to 255.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    Bitmap bitmap(attributes.width, attributes.height);
    for (int row = 0; row < attributes.height; ++row) {
        for (int column = 0; column < attributes.width; ++column) {
            const unsigned long pixel = XGetPixel(image.get(), column, row);
            bitmap.at(column, row) = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                      channel(pixel, image->blue_mask), 255};
        }
    }
    return bitmap;
}

void resizeOnServer(int width, int height) {
    if (const std::optional<Ours> ours = findOurs()) {
        XResizeWindow(ours->display, ours->window, width, height);
        sync(ours->display);
    }
}

void moveOnServer(int x, int y) {
    if (const std::optional<Ours> ours = findOurs()) {
        XMoveWindow(ours->display, ours->window, x, y);
        sync(ours->display);
    }
}

CoveringWindow::CoveringWindow(int x, int y, int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    display_ = display;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    attributes.override_redirect = True;  // where it is asked to be, whatever manages the windows
    window_ = XCreateWindow(display, DefaultRootWindow(display), x, y, width, height, 0, CopyFromParent, InputOutput,
                            CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(display, window_);
    sync(display);
}

CoveringWindow::~CoveringWindow() {
    auto* display = static_cast<Display*>(display_);
    if (!display) return;
    XDestroyWindow(display, window_);
    sync(display);
    XCloseDisplay(display);
    // The order matters: the server has handled the destruction on the other connection first, so
    // this round trip on ours brings in the events that tell of the uncovered part.
    if (const std::optional<Ours> ours = findOurs()) sync(ours->display);
}
