/*
 * Fills in SDL's description of a message box with a single button and blocks until it is closed.
 */
#include "engine/window/MessageBox.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool showMessageBox(const std::string& title, const std::string& message, const std::string& button) {
    // The one button carries both key flags, so Return and Esc press it alike.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()}};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = nullptr,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = SDL_arraysize(buttons),
                                 .buttons = buttons,
                                 .colorScheme = nullptr};
    int pressed = -1;
    // SDL returns 0 for success. Which button was pressed does not matter, as there is just one.
    if (SDL_ShowMessageBox(&box, &pressed) == 0) return true;
    logDebug("cannot show the message \"{}\": {}", message, SDL_GetError());
    return false;
}

}  // namespace engine
