/*
 * Runs the program with the default resource root and the desktop host, and returns its exit
 * status.
 */
#include "app/Program.h"
#include "engine/io/Files.h"
#include "host/desktop/DesktopHost.h"

int main() {
    return runProgram(engine::Files::defaultResourceRoot(), std::make_unique<DesktopHost>(Desktop::real()));
}
