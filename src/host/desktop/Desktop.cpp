/*
 * Connects the desktop actions to SDL and the main loop, turning SDL's zero for success into true.
 */
#include "host/desktop/Desktop.h"

#include <SDL.h>

#include "engine/window/MainLoop.h"

Desktop Desktop::real() {
    return {.openInBrowser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
            .copyToClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
            .quit = engine::requestQuit};
}
