#include "app/Program.h"

#include <cstdlib>

#include "app/KorvelloApp.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/window/MainLoop.h"
#include "engine/window/PictureMemory.h"

using namespace engine;

int runProgram(const std::string& resourceRoot, std::unique_ptr<Host> host) {
    tuneMemoryForPictures();
    logDebug("main: starting");
    if (!Files::isFolder(resourceRoot)) {
        logError("there are no resources at {}", resourceRoot);
        return EXIT_FAILURE;
    }
    const auto window = Window::open(KorvelloApp::getWindowSettings());
    if (!window) return EXIT_FAILURE;

    const Runtime runtime(
        {.resourceRoot = resourceRoot, .writableFolder = Files::defaultWritableFolder(), .language = systemLanguage()});
    Host::install(std::move(host));
    window->setIcon("icon.png");
    Audio::getInstance()->openDevice();

    KorvelloApp application;
    application.onLaunched();
    runMainLoop(*window, application);
    return EXIT_SUCCESS;
}
