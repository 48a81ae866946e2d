// Goes from the logo into one game by touches, then hands it to the main loop in a window as the program has it, and
// plays on there until it is ended: play-in-window GAME DATA_FOLDER. The store is in DATA_FOLDER.

#include <algorithm>
#include <cstdlib>

#include "drive/Tour.h"
#include "engine/window/MainLoop.h"

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const auto routes = allRoutes();
    const auto route = std::ranges::find(routes, std::string_view(argv[1]), &Route::game);
    if (route == routes.end()) return EXIT_FAILURE;

    auto settings = Harness::defaultSettings();
    settings.writableFolder = argv[2];
    Harness harness(settings);
    engine::Window* window = harness.getWindow();
    if (!window || !passLogo(harness) || !enterGame(harness, *route)) return EXIT_FAILURE;
    engine::runMainLoop(*window, harness.getApplication());
    return EXIT_SUCCESS;
}
