// Runs the stage in a window, in real time, until the window is closed.
#pragma once

namespace engine {

class Application;
class Window;

void runMainLoop(Window& window, Application& application);

/// Ends the main loop as closing the window does.
void requestQuit();

}  // namespace engine
