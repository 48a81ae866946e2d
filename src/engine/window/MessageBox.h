// A small window of the system's own with a message and one button, for what must be said where the program opens no
// window of its own.
#pragma once

#include <string>

namespace engine {

/// Waits until it is dismissed with its button, Return or Esc. False, with the reason among the debug lines, where no
/// such window can be shown, as without a display.
bool showMessageBox(const std::string& title, const std::string& message, const std::string& button);

}  // namespace engine
